#include "engine/platform/clear_data.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/persist/owned_folder.h"

namespace pg::platform {
namespace {

void Fail(ClearResult& result, std::string_view what, std::string_view name) {
  if (result.ok) result.detail = std::string(what) + " " + std::string(name) + ": " + std::strerror(errno);
  result.ok = false;
}

// Empties the folder open as `dirFd` (which this call closes), except an entry
// named `keep`. Every step is relative to an open folder and uses no-follow
// flags, so a link swapped in while we work still cannot lead outside.
void EmptyFolder(int dirFd, ClearResult& result, std::string_view keep = {}) {
  DIR* dir = fdopendir(dirFd);
  if (!dir) {
    Fail(result, "open folder", "");
    ::close(dirFd);
    return;
  }
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != ".." && name != keep) names.emplace_back(name);
  }
  for (const std::string& name : names) {
    struct stat st {};
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      Fail(result, "stat", name);
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      int sub = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub < 0) {
        Fail(result, "open folder", name);
        continue;
      }
      EmptyFolder(sub, result);
      if (unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
        Fail(result, "remove folder", name);
      else
        ++result.removed;
    } else if (unlinkat(dirFd, name.c_str(), 0) != 0) {
      Fail(result, "remove", name);
    } else {
      ++result.removed;
    }
  }
  closedir(dir);
}

bool SameFile(const std::filesystem::path& a, const char* b) {
  if (!b || !*b) return false;
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// HOME, else the account's home folder, so an unset HOME hides nothing.
const char* HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_dir : nullptr;
}

// Whether `home` is `folder` or lies below it ("/home" holds "/home/p").
bool HoldsHome(const std::filesystem::path& folder, const char* home) {
  if (!home || !*home) return false;
  std::error_code ec;
  const std::filesystem::path f = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const std::filesystem::path h = std::filesystem::weakly_canonical(home, ec);
  if (ec) return false;
  return std::mismatch(f.begin(), f.end(), h.begin(), h.end()).first == f.end();
}

}  // namespace

ClearResult ClearAllData(const std::filesystem::path& dataFolder) {
  ClearResult result;
  auto refuse = [&](std::string_view why) {
    result.ok = false;
    result.detail = "refusing to clear " + dataFolder.string() + ": " + std::string(why);
    return result;
  };
  if (dataFolder.empty()) return refuse("no folder given");
  if (SameFile(dataFolder, "/") || HoldsHome(dataFolder, HomeFolder())) return refuse("it holds the home folder");
  int fd = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return result;  // nothing saved yet
    Fail(result, "open", dataFolder.string());
    return result;
  }
  // Checked on the open folder, so the folder cannot be swapped after the check.
  struct stat marker {};
  if (fstatat(fd, kOwnedFolderMarker, &marker, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(marker.st_mode)) {
    ::close(fd);
    return refuse("the game did not create it for its data");
  }
  EmptyFolder(fd, result, kOwnedFolderMarker);
  return result;
}

}  // namespace pg::platform
