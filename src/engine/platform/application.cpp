/*
 * Keeps the settings in one function-local static, built on first use and shared by all the
 * accessors. Setters only store the value.
 */
#include "engine/platform/application.h"

namespace pg {
namespace {
struct Settings {
  int targetFrameRate = 0;
  bool neverSleeps = false;
  std::string version = "0.0";
};
Settings& settings() {
  static Settings s;
  return s;
}
}  // namespace

int Application::targetFrameRate() { return settings().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { settings().targetFrameRate = fps; }
bool Application::screenNeverSleeps() { return settings().neverSleeps; }
void Application::SetScreenNeverSleeps(bool neverSleeps) { settings().neverSleeps = neverSleeps; }
// Refers to the stored string itself, so a later SetVersion changes what the caller sees.
const std::string& Application::version() { return settings().version; }
void Application::SetVersion(std::string version) { settings().version = std::move(version); }

}  // namespace pg
