#pragma once
// FileLayer: the few file operations the store needs, behind an interface so
// tests can inject faults. Paths are absolute; every call reports its own failure
// (no exceptions). A file layer is used by one thread at a time.
#include <filesystem>
#include <string>
#include <string_view>

namespace pg {

struct IoStatus {
  enum class Code {
    Ok,
    NotFound,
    NotAFile,  // a link, a folder, a pipe or a device where a plain file belongs
    Failed,
  };
  Code code = Code::Ok;
  std::string message;  // OS error text when not Ok

  bool ok() const { return code == Code::Ok; }
  bool notFound() const { return code == Code::NotFound; }
  bool notAFile() const { return code == Code::NotAFile; }
  static IoStatus Ok() { return {}; }
  static IoStatus Fail(std::string text) { return {Code::Failed, std::move(text)}; }
};

// What a path names, without following a link.
enum class EntryKind { None, File, Other };

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // Reads a plain file; a link or anything else that is not one is NotAFile.
  virtual IoStatus Read(const std::filesystem::path& file, std::string& out) = 0;
  // Creates a new file and writes all of data (not yet durable). Fails when
  // anything, a link included, is already at the path.
  virtual IoStatus WriteNew(const std::filesystem::path& file, std::string_view data) = 0;
  // Makes a written file's contents durable.
  virtual IoStatus Sync(const std::filesystem::path& file) = 0;
  // Makes renames inside a folder durable.
  virtual IoStatus SyncFolder(const std::filesystem::path& folder) = 0;
  // Atomically replaces `to` with `from`; both in the same folder. A link is
  // moved or replaced as a link, never followed.
  virtual IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removes a file or a link (never what it points to).
  virtual IoStatus Remove(const std::filesystem::path& file) = 0;
  // Creates the folder and its missing parents, each made durable in its parent.
  virtual IoStatus CreateFolders(const std::filesystem::path& folder) = 0;
  virtual EntryKind KindOf(const std::filesystem::path& path) = 0;
};

// The real file system through POSIX calls.
class PosixFileLayer final : public FileLayer {
 public:
  IoStatus Read(const std::filesystem::path& file, std::string& out) override;
  IoStatus WriteNew(const std::filesystem::path& file, std::string_view data) override;
  IoStatus Sync(const std::filesystem::path& file) override;
  IoStatus SyncFolder(const std::filesystem::path& folder) override;
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus Remove(const std::filesystem::path& file) override;
  IoStatus CreateFolders(const std::filesystem::path& folder) override;
  EntryKind KindOf(const std::filesystem::path& path) override;
};

// Process-wide real file layer (stateless, so any thread may use it).
FileLayer& DefaultFileLayer();

}  // namespace pg
