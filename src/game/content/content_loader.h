#pragma once
// LoadContent: reads every data asset and template below the assets folder, each
// file parsed once, and checks each file and then the set as a whole. A bad file
// gives exactly one ContentError naming the file, the field and what is wrong;
// assets that refer to a bad one are left out without an error of their own (but
// report their own faults). The set's rules run only when every file loaded.
// The formats are described in assets/CONTENT.md.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/content_error.h"
#include "game/content/content_database.h"

namespace pg {

struct ContentLoadResult {
  std::unique_ptr<ContentDatabase> content;  // always set; holds what loaded
  std::vector<ContentError> errors;          // at most one per file, in load order
  bool ok() const { return errors.empty(); }
};

ContentLoadResult LoadContent(const std::filesystem::path& assetsRoot);

}  // namespace pg
