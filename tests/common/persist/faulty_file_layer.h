#pragma once
// FaultyFileLayer: the real file layer with scripted failures and a record of
// what reached the disk. FailNth(op, n) makes the n-th call of op from now fail
// (1 = the next); a failing write leaves half of its data behind, like a torn
// write. Replacements(main) counts completed writes of one file.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/persist/file_layer.h"

namespace pg::testing {

enum class FileOp { Write, Sync, SyncFolder, Rename };

class FaultyFileLayer final : public FileLayer {
 public:
  explicit FaultyFileLayer(FileLayer& real = DefaultFileLayer()) : real_(real) {}

  void FailNth(FileOp op, int n) { failAt_[op] = count(op) + n; }
  int count(FileOp op) const {
    auto it = counts_.find(op);
    return it == counts_.end() ? 0 : it->second;
  }
  // Renames onto `main`: each is one completed write of that file.
  int Replacements(const std::filesystem::path& main) const;

  IoStatus Read(const std::filesystem::path& file, std::string& out) override {
    return real_.Read(file, out);
  }
  IoStatus Write(const std::filesystem::path& file, std::string_view data) override;
  IoStatus Sync(const std::filesystem::path& file) override;
  IoStatus SyncFolder(const std::filesystem::path& folder) override;
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus Remove(const std::filesystem::path& file) override { return real_.Remove(file); }
  IoStatus CreateFolders(const std::filesystem::path& folder) override { return real_.CreateFolders(folder); }
  bool Exists(const std::filesystem::path& file) override { return real_.Exists(file); }

 private:
  bool Fails(FileOp op);

  FileLayer& real_;
  std::map<FileOp, int> counts_;
  std::map<FileOp, int> failAt_;
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> renames_;
};

}  // namespace pg::testing
