#pragma once
// The authored chest table (assets/data/chests.json). Loading checks the whole
// table: a broken one throws a ContentError naming the file, the field and what is
// wrong; a table that loads holds chests 0 to 5 exactly once each.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"
#include "game/progression/chest_data.h"

namespace pg {

inline constexpr int kChestCount = 6;
// Below the assets root.
inline constexpr std::string_view kChestTableFile = "data/chests.json";

// `file` is relative to `assetsRoot`, and names the file in errors.
std::vector<ChestData> LoadChestTable(const std::filesystem::path& assetsRoot,
                                      std::string_view file = kChestTableFile);
// `file` only labels the errors.
std::vector<ChestData> ParseChestTable(const nlohmann::json& document, const std::string& file);

}  // namespace pg
