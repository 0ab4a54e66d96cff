#pragma once
// The running program's own file, for finding what is installed beside it.
#include <filesystem>

namespace pg::platform {

// The absolute path of the executable, as it was started (a hard link keeps its
// own name); empty when the system cannot tell.
std::filesystem::path ExecutablePath();

}  // namespace pg::platform
