#pragma once
// DataAsset: base of the authored data assets (...SO). Assets are loaded once by
// the ContentDatabase, which owns them; they are read-only afterwards and the
// pointers to them stay valid for as long as the database lives.
#include <string>

namespace pg {

struct DataAsset {
  std::string name;  // the asset's file name without extension; references use it
};

}  // namespace pg
