#pragma once
// Sorting layers, drawn in list order; inside a layer, lower sorting orders first,
// then hierarchy order. The game sets its list once at start-up; "Default" is
// always present. A layer id is its position in the list.
#include <string>
#include <string_view>
#include <vector>

namespace pg {

class SortingLayers {
 public:
  static void Set(std::vector<std::string> names);  // "Default" is added when missing
  static const std::vector<std::string>& names();
  // Id of a layer by name; an unknown name logs a warning and gives "Default".
  static int IdOf(std::string_view name);
  static int defaultId();
};

}  // namespace pg
