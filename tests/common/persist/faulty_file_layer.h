#pragma once
// FaultyFileLayer: the real file layer with scripted failures and a record of
// what reached the disk. FailNth(op, n) makes the n-th call of op from now fail
// (1 = the next); a failing write leaves half of its data behind, like a torn
// write. Replacements(main) counts completed writes of one file. Safe to use
// from the store's I/O thread while a test reads its counts.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/persist/file_layer.h"

namespace pg::testing {

enum class FileOp { Read, Write, Sync, SyncFolder, Rename };

class FaultyFileLayer final : public FileLayer {
 public:
  explicit FaultyFileLayer(FileLayer& real = DefaultFileLayer()) : real_(real) {}

  void FailNth(FileOp op, int n);
  int count(FileOp op) const;
  // Renames onto `main`: each is one completed write of that file.
  int Replacements(const std::filesystem::path& main) const;
  // Folders synced so far, in order.
  std::vector<std::filesystem::path> syncedFolders() const;

  IoStatus Read(const std::filesystem::path& file, std::string& out) override;
  IoStatus WriteNew(const std::filesystem::path& file, std::string_view data) override;
  IoStatus Sync(const std::filesystem::path& file) override;
  IoStatus SyncFolder(const std::filesystem::path& folder) override;
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus Remove(const std::filesystem::path& file) override { return real_.Remove(file); }
  IoStatus CreateFolders(const std::filesystem::path& folder) override;
  EntryKind KindOf(const std::filesystem::path& path) override { return real_.KindOf(path); }

 private:
  bool Fails(FileOp op);
  int CountLocked(FileOp op) const;

  FileLayer& real_;
  mutable std::mutex mutex_;
  std::map<FileOp, int> counts_;
  std::map<FileOp, int> failAt_;
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> renames_;
  std::vector<std::filesystem::path> syncedFolders_;
};

}  // namespace pg::testing
