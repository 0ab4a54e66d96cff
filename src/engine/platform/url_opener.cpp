#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace pg::platform {
namespace {

// Spawns without a shell and reaps the child on a thread of its own, so a slow
// browser start never holds a frame and no zombie is left behind.
bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

ProcessLauncher& Launcher() {
  static ProcessLauncher launcher = SpawnDetached;
  return launcher;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (!url.starts_with(kScheme) || url.size() == kScheme.size()) return false;
  for (char c : url)
    if (c <= ' ' || c > '~') return false;  // controls, spaces and anything beyond ASCII
  return true;
}

bool OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  return Launcher()({std::string(kSystemUrlOpener), std::string(url)});
}

ScopedProcessLauncher::ScopedProcessLauncher(ProcessLauncher launcher) : previous_(std::move(Launcher())) {
  Launcher() = std::move(launcher);
}

ScopedProcessLauncher::~ScopedProcessLauncher() { Launcher() = std::move(previous_); }

}  // namespace pg::platform
