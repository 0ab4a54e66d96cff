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
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  layers() = std::move(names);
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
