/*
 * Resolves Linux's /proc/self/exe link, turning a failure into an empty path rather than an
 * exception.
 */
#include "engine/platform/executable_path.h"

#include <system_error>

namespace pg::platform {

std::filesystem::path ExecutablePath() {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : path;
}

}  // namespace pg::platform
