#include "game/save/save_records.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace pg::save_records {
namespace {

// Saved files rely on these names: a renamed field would silently reset a
// player's data to its default.
TEST(SaveRecordsTest, StoredFieldNamesStayAsTheyAre) {
  const std::pair<nlohmann::json, nlohmann::json> cases[] = {
      {Currency{1, 2, 3}, {{"coin", 1}, {"gold", 2}, {"diamond", 3}}},
      {Cards{{Card{"Boomber", 4, 20, 5, true, 2}}},
       {{"weaponCards",
         {{{"id", "Boomber"},
           {"level", 4},
           {"totalPieces", 20},
           {"unusedPieces", 5},
           {"isEquipped", true},
           {"equippedPosition", 2}}}}}},
      {Progress{3, 0.5f, 7, 1},
       {{"currentLevelIndex", 3},
        {"currentLevelProgressPercentage", 0.5f},
        {"currentWallLevel", 7},
        {"currentEnvironmentIndex", 1}}},
      {Difficulty{2, 3, 4, 5},
       {{"difficulty", 2}, {"winStreak", 3}, {"difficultyPerUpgrade", 4}, {"targetWallLevel", 5}}},
      {Tutorial{{"Merge"}, true}, {{"completedTutorials", {"Merge"}}, {"hasCompletedTutorialLevel", true}}},
      {Settings{0.25f, true}, {{"sfxSettingValue", 0.25f}, {"hapticSettingValue", true}}},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(SaveRecordsTest, MissingFieldsKeepTheirDefaultsAndWrongTypesThrow) {
  const Card card = nlohmann::json{{"id", "Boomber"}, {"level", 2}}.get<Card>();
  EXPECT_EQ(card, (Card{"Boomber", 2, 0, 0, false, -1}));
  EXPECT_EQ(nlohmann::json::object().get<Difficulty>(), Difficulty{});
  EXPECT_THROW(nlohmann::json({{"coin", "lots"}}).get<Currency>(), std::exception);
  EXPECT_THROW(nlohmann::json::array().get<Settings>(), nlohmann::json::type_error);
}

}  // namespace
}  // namespace pg::save_records
