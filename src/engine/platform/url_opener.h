#pragma once
// Opening a web page in the system's browser. The system opener ("xdg-open") is
// started with the address as its single argument, straight through posix_spawn:
// no shell ever reads the address. Only https addresses made of printable ASCII
// without spaces are passed on; anything else is refused before a process starts.
// The opener runs detached: the call returns once it is started. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pg::platform {

// Starts a program from an argument list (argv[0] is the program, found on PATH);
// true when it started.
using ProcessLauncher = std::function<bool(const std::vector<std::string>& argv)>;

inline constexpr std::string_view kSystemUrlOpener = "xdg-open";

// Whether `url` may be handed to the opener.
bool IsOpenableUrl(std::string_view url);
// False when the address is refused or the opener could not be started.
bool OpenUrl(std::string_view url);

// Tests: every launch goes to `launcher` for one scope instead of a real process.
class ScopedProcessLauncher {
 public:
  explicit ScopedProcessLauncher(ProcessLauncher launcher);
  ~ScopedProcessLauncher();
  ScopedProcessLauncher(const ScopedProcessLauncher&) = delete;
  ScopedProcessLauncher& operator=(const ScopedProcessLauncher&) = delete;

 private:
  ProcessLauncher previous_;
};

}  // namespace pg::platform
