#pragma once
// FileLayer: the few file operations the store needs, behind an interface so
// tests can inject faults. Paths are absolute; every call reports its own failure
// (no exceptions). Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace pg {

struct IoStatus {
  enum class Code { Ok, NotFound, Failed };
  Code code = Code::Ok;
  std::string message;  // OS error text when not Ok

  bool ok() const { return code == Code::Ok; }
  bool notFound() const { return code == Code::NotFound; }
  static IoStatus Ok() { return {}; }
  static IoStatus Fail(std::string text) { return {Code::Failed, std::move(text)}; }
};

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  virtual IoStatus Read(const std::filesystem::path& file, std::string& out) = 0;
  // Creates or truncates the file and writes all of data (not yet durable).
  virtual IoStatus Write(const std::filesystem::path& file, std::string_view data) = 0;
  // Makes a written file's contents durable.
  virtual IoStatus Sync(const std::filesystem::path& file) = 0;
  // Makes renames inside a folder durable.
  virtual IoStatus SyncFolder(const std::filesystem::path& folder) = 0;
  // Atomically replaces `to` with `from`; both in the same folder.
  virtual IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual IoStatus Remove(const std::filesystem::path& file) = 0;
  virtual IoStatus CreateFolders(const std::filesystem::path& folder) = 0;
  virtual bool Exists(const std::filesystem::path& file) = 0;
};

// The real file system through POSIX calls.
class PosixFileLayer final : public FileLayer {
 public:
  IoStatus Read(const std::filesystem::path& file, std::string& out) override;
  IoStatus Write(const std::filesystem::path& file, std::string_view data) override;
  IoStatus Sync(const std::filesystem::path& file) override;
  IoStatus SyncFolder(const std::filesystem::path& folder) override;
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus Remove(const std::filesystem::path& file) override;
  IoStatus CreateFolders(const std::filesystem::path& folder) override;
  bool Exists(const std::filesystem::path& file) override;
};

// Process-wide real file layer.
FileLayer& DefaultFileLayer();

}  // namespace pg
