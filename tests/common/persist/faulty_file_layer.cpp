#include "common/persist/faulty_file_layer.h"

#include <algorithm>

namespace pg::testing {

bool FaultyFileLayer::Fails(FileOp op) {
  const int n = ++counts_[op];
  auto it = failAt_.find(op);
  if (it == failAt_.end() || it->second != n) return false;
  failAt_.erase(it);
  return true;
}

int FaultyFileLayer::Replacements(const std::filesystem::path& main) const {
  return static_cast<int>(
      std::count_if(renames_.begin(), renames_.end(), [&](const auto& r) { return r.second == main; }));
}

IoStatus FaultyFileLayer::Write(const std::filesystem::path& file, std::string_view data) {
  if (Fails(FileOp::Write)) {
    real_.Write(file, data.substr(0, data.size() / 2));
    return IoStatus::Fail("injected write failure");
  }
  return real_.Write(file, data);
}

IoStatus FaultyFileLayer::Sync(const std::filesystem::path& file) {
  if (Fails(FileOp::Sync)) return IoStatus::Fail("injected fsync failure");
  return real_.Sync(file);
}

IoStatus FaultyFileLayer::SyncFolder(const std::filesystem::path& folder) {
  if (Fails(FileOp::SyncFolder)) return IoStatus::Fail("injected folder fsync failure");
  return real_.SyncFolder(folder);
}

IoStatus FaultyFileLayer::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Fails(FileOp::Rename)) return IoStatus::Fail("injected rename failure");
  IoStatus status = real_.Rename(from, to);
  if (status.ok()) renames_.emplace_back(from, to);
  return status;
}

}  // namespace pg::testing
