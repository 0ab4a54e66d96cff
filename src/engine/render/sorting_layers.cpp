/*
 * Holds the process-wide layer list and maps names to positions in it; replacing the list can
 * change what a stored id means.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/log/log.h"

namespace pg {
namespace {
std::vector<std::string>& layers() {
  static std::vector<std::string> l{"Default"};
  return l;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  auto& l = layers();
  l.assign(1, std::string("Default"));
  // A list that names "Default" decides its place: {"Back", "Default"} puts it at 1, while
  // {"Back"} alone leaves it at 0.
  if (std::find(names.begin(), names.end(), l.front()) != names.end()) l.clear();
  l.insert(l.end(), names.begin(), names.end());
}

const std::vector<std::string>& SortingLayers::names() { return layers(); }

int SortingLayers::IdOf(std::string_view name) {
  auto& l = layers();
  auto it = std::find(l.begin(), l.end(), name);
  if (it != l.end()) return static_cast<int>(it - l.begin());
  log::Warning("unknown sorting layer \"" + std::string(name) + "\"; using Default");
  return defaultId();
}

int SortingLayers::defaultId() {
  auto& l = layers();
  return static_cast<int>(std::find(l.begin(), l.end(), "Default") - l.begin());
}

}  // namespace pg
