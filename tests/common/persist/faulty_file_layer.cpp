/*
 * Counts five kinds of file operation, fails the calls a test has scheduled and passes the others
 * to the real layer. Read, WriteNew, Sync, SyncFolder and Rename ask Fails first, which counts the
 * call and decides its fate in one step. Renames and folder syncs that succeed are then recorded
 * for a test to look up. One mutex guards counts, schedules and records, and it is not held while
 * the real layer works.
 */
#include "common/persist/faulty_file_layer.h"

#include <algorithm>

namespace pg::testing {

void FaultyFileLayer::FailNth(FileOp op, int n) {
  std::lock_guard lock(mutex_);
  // Counted from the calls already made: after 3 writes, n = 2 stores 5. A new schedule for the
  // same op replaces the old one.
  failAt_[op] = CountLocked(op) + n;
}

int FaultyFileLayer::count(FileOp op) const {
  std::lock_guard lock(mutex_);
  return CountLocked(op);
}

// The caller must hold mutex_; it is not recursive, so locking again here would deadlock.
int FaultyFileLayer::CountLocked(FileOp op) const {
  auto it = counts_.find(op);
  return it == counts_.end() ? 0 : it->second;
}

bool FaultyFileLayer::Fails(FileOp op) {
  std::lock_guard lock(mutex_);
  const int n = ++counts_[op];
  auto it = failAt_.find(op);
  if (it == failAt_.end() || it->second != n) return false;
  // Erased once hit, so one schedule fails one call. The failed call has been counted as well.
  failAt_.erase(it);
  return true;
}

int FaultyFileLayer::Replacements(const std::filesystem::path& main) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(renames_.begin(), renames_.end(), [&](const auto& r) { return r.second == main; }));
}

std::vector<std::filesystem::path> FaultyFileLayer::syncedFolders() const {
  std::lock_guard lock(mutex_);
  return syncedFolders_;
}

IoStatus FaultyFileLayer::Read(const std::filesystem::path& file, std::string& out) {
  if (Fails(FileOp::Read)) return IoStatus::Fail("injected read failure");
  return real_.Read(file, out);
}

IoStatus FaultyFileLayer::WriteNew(const std::filesystem::path& file, std::string_view data) {
  if (Fails(FileOp::Write)) {
    // Half rounds down: 7 bytes leave 3. This write's own status is dropped, since the call
    // reports failure either way.
    real_.WriteNew(file, data.substr(0, data.size() / 2));
    return IoStatus::Fail("injected write failure");
  }
  return real_.WriteNew(file, data);
}

IoStatus FaultyFileLayer::Sync(const std::filesystem::path& file) {
  if (Fails(FileOp::Sync)) return IoStatus::Fail("injected fsync failure");
  return real_.Sync(file);
}

IoStatus FaultyFileLayer::SyncFolder(const std::filesystem::path& folder) {
  if (Fails(FileOp::SyncFolder)) return IoStatus::Fail("injected folder fsync failure");
  IoStatus status = real_.SyncFolder(folder);
  std::lock_guard lock(mutex_);
  if (status.ok()) syncedFolders_.push_back(folder);
  return status;
}

// Through this layer's own SyncFolder, so new folders' syncs are seen and can fail.
IoStatus FaultyFileLayer::CreateFolders(const std::filesystem::path& folder) {
  // The recursion ends at the first existing ancestor, or at the empty parent of a relative path.
  // With /a present, /a/b/c makes b and syncs /a, then makes c and syncs /a/b.
  if (folder.empty() || KindOf(folder) != EntryKind::None) return IoStatus::Ok();
  if (IoStatus io = CreateFolders(folder.parent_path()); !io.ok()) return io;
  std::error_code ec;
  // create_directory also returns false, with no error set, when the folder already exists; only
  // an error counts as failure.
  if (!std::filesystem::create_directory(folder, ec) && ec)
    return IoStatus::Fail("create folder " + folder.string() + ": " + ec.message());
  return SyncFolder(folder.parent_path());
}

IoStatus FaultyFileLayer::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (Fails(FileOp::Rename)) return IoStatus::Fail("injected rename failure");
  IoStatus status = real_.Rename(from, to);
  std::lock_guard lock(mutex_);
  if (status.ok()) renames_.emplace_back(from, to);
  return status;
}

}  // namespace pg::testing
