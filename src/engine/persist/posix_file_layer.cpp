/*
 * Implements the file layer on POSIX calls, turning failures into IoStatus values instead of
 * exceptions. Calls that open a file hold its descriptor in a guard, so an early return still
 * closes it. Writing, syncing and renaming are separate steps: a durable replacement needs
 * WriteNew, Sync, Rename and then SyncFolder, in that order. Links are refused or reported as
 * non-files, not followed, when a file is opened or its kind is asked.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/persist/file_layer.h"

namespace pg {
namespace {

IoStatus FromErrno(std::string_view what, const std::filesystem::path& path) {
  // Saved first, because building the message below can itself change errno.
  const int err = errno;
  // Absence gets its own code so that callers can tell it from a real failure.
  if (err == ENOENT)
    return {IoStatus::Code::NotFound, std::string(what) + " " + path.string() + ": not found"};
  return IoStatus::Fail(std::string(what) + " " + path.string() + ": " + std::strerror(err));
}

// Closes on every path out; a failed close after a write is a failed write.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor cannot close the same number again after it has
    // been reused elsewhere.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

IoStatus SyncPath(const std::filesystem::path& path, int flags, std::string_view what) {
  Fd fd(::open(path.c_str(), flags | O_CLOEXEC));
  if (fd.get() < 0) return FromErrno(what, path);
  // fsync flushes the file itself, so a descriptor opened just for this also covers data written
  // through an earlier one.
  if (::fsync(fd.get()) != 0) return FromErrno(what, path);
  return IoStatus::Ok();
}

IoStatus NotAFile(const std::filesystem::path& path) {
  return {IoStatus::Code::NotAFile, path.string() + " is not a plain file"};
}

}  // namespace

IoStatus PosixFileLayer::Read(const std::filesystem::path& file, std::string& out) {
  out.clear();
  // No link is followed, and a pipe planted under the name cannot block the open.
  Fd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ELOOP) return NotAFile(file);
    return FromErrno("open", file);
  }
  struct stat st {};
  // Asks the open descriptor, not the path, so the check concerns the very file being read even if
  // the name is swapped meanwhile.
  if (::fstat(fd.get(), &st) != 0) return FromErrno("stat", file);
  if (!S_ISREG(st.st_mode)) return NotAFile(file);
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno("read", file);
    }
    if (n == 0) break;
    // A 40000-byte file can arrive as 16384, 16384 and 7232 bytes, then 0 for the end. After an
    // error, out may keep the part already read.
    out.append(buffer, static_cast<size_t>(n));
  }
  return IoStatus::Ok();
}

// O_EXCL makes an existing name an error, so leftovers must be removed beforehand. A failed write
// leaves the partial file in place.
IoStatus PosixFileLayer::WriteNew(const std::filesystem::path& file, std::string_view data) {
  Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.get() < 0) return FromErrno("create", file);
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd.get(), data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno("write", file);
    }
    // A write may take less than asked: if 4096 of 10000 bytes go out, the next round sends 5904
    // from offset 4096.
    done += static_cast<size_t>(n);
  }
  if (!fd.Close()) return FromErrno("close", file);
  return IoStatus::Ok();
}

IoStatus PosixFileLayer::Sync(const std::filesystem::path& file) { return SyncPath(file, O_RDONLY | O_NOFOLLOW, "fsync"); }

IoStatus PosixFileLayer::SyncFolder(const std::filesystem::path& folder) {
  return SyncPath(folder, O_RDONLY | O_DIRECTORY, "fsync folder");
}

IoStatus PosixFileLayer::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return FromErrno("rename", from);
  return IoStatus::Ok();
}

IoStatus PosixFileLayer::Remove(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0) return FromErrno("remove", file);
  return IoStatus::Ok();
}

IoStatus PosixFileLayer::CreateFolders(const std::filesystem::path& folder) {
  if (folder.empty() || KindOf(folder) == EntryKind::Other) return IoStatus::Ok();
  const std::filesystem::path parent = folder.parent_path();
  // Parents come first; the root is its own parent, which ends the recursion.
  if (parent != folder)
    if (IoStatus io = CreateFolders(parent); !io.ok()) return io;
  if (::mkdir(folder.c_str(), 0700) != 0) {
    if (errno == EEXIST) return IoStatus::Ok();
    return FromErrno("create folder", folder);
  }
  // The new folder's entry in its parent must survive a power cut as well.
  return SyncFolder(parent.empty() ? "." : parent);
}

EntryKind PosixFileLayer::KindOf(const std::filesystem::path& path) {
  struct stat st {};
  // lstat describes a link itself, so even a link to a plain file is Other.
  if (::lstat(path.c_str(), &st) != 0) return EntryKind::None;
  return S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Other;
}

FileLayer& DefaultFileLayer() {
  static PosixFileLayer layer;
  return layer;
}

}  // namespace pg
