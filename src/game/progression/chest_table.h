#pragma once
// Loading of the authored chest table (assets/data/chests.json). A broken table
// throws std::runtime_error naming the file, the field and what is wrong; a table
// that loads holds chests 0 to 5 exactly once each.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/chest_data.h"

namespace pg {

inline constexpr int kChestCount = 6;

// Path relative to the assets folder, or absolute.
std::vector<ChestData> LoadChestTable(const std::filesystem::path& path);
// `fileName` only labels the errors.
std::vector<ChestData> ParseChestTable(const nlohmann::json& document, const std::string& fileName);

}  // namespace pg
