/*
 * Pins down the JSON form of the save records: the field names written, the defaults used for
 * absent fields, and the numbers accepted when reading. Records are converted to and from JSON in
 * memory, so no file or controller takes part. A refused value throws, which is how a damaged
 * section is told from one that merely lacks fields.
 */
#include "game/save/save_records.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace pg::save_records {
namespace {

// Saved files rely on these names: a renamed field would silently reset a
// player's data to its default.
TEST(SaveRecordsTest, StoredFieldNamesStayAsTheyAre) {
  // Both halves of a pair are JSON by the time they are stored, so the comparison covers names and
  // values together. A braced list of pairs that each start with a string becomes an object.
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
  // Only id and level were given; the position falls back to -1, not 0, because 0 is a real slot.
  EXPECT_EQ(card, (Card{"Boomber", 2, 0, 0, false, -1}));
  EXPECT_EQ(nlohmann::json::object().get<Difficulty>(), Difficulty{});
  EXPECT_THROW(nlohmann::json({{"coin", "lots"}}).get<Currency>(), std::exception);
  // An array must be refused outright and not be read as a record whose fields are all missing.
  EXPECT_THROW(nlohmann::json::array().get<Settings>(), nlohmann::json::type_error);
}

// The edges of each range: the last value the game can write reads back, the
// first one past it makes the record unparsable.
TEST(SaveRecordsTest, StoredNumbersAreReadRangeChecked) {
  struct Case {
    const char* record;
    const char* json;
    bool accepted;
  };
  // 2147483647 is the largest int; one more would turn negative if it were simply narrowed, and
  // 18446744073709551615 would become -1. 3.0 is refused although it is whole, because JSON reads
  // it as a float. 1e300 is beyond the range of a float, so it has to be checked before it is
  // narrowed.
  const Case cases[] = {
      {"Currency", R"({"coin":2147483647})", true},
      {"Currency", R"({"coin":2147483648})", false},
      {"Currency", R"({"gold":-1})", false},
      {"Currency", R"({"diamond":18446744073709551615})", false},
      {"Currency", R"({"coin":3.0})", false},
      {"Card", R"({"level":0,"equippedPosition":-1})", true},
      {"Card", R"({"equippedPosition":-2})", false},
      {"Card", R"({"unusedPieces":-3})", false},
      {"Difficulty", R"({"difficulty":-2147483648})", true},
      {"Difficulty", R"({"difficulty":-2147483649})", false},
      {"Difficulty", R"({"winStreak":-1})", false},
      {"Difficulty", R"({"difficultyPerUpgrade":0})", false},
      {"Difficulty", R"({"targetWallLevel":-1})", false},
      {"Progress", R"({"currentLevelProgressPercentage":100})", true},
      {"Progress", R"({"currentLevelProgressPercentage":-0.5})", false},
      {"Settings", R"({"sfxSettingValue":0})", true},
      {"Settings", R"({"sfxSettingValue":1})", true},
      {"Settings", R"({"sfxSettingValue":1.0001})", false},
      {"Settings", R"({"sfxSettingValue":1e300})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " " + c.json);
    // Parsing stays outside the checked call, so a mistyped literal fails the test and does not
    // pass for a refused record.
    const nlohmann::json j = nlohmann::json::parse(c.json);
    auto read = [&] {
      // A name that matches none of these reads nothing, so a new record type needs its own line.
      const std::string record = c.record;
      if (record == "Currency") (void)j.get<Currency>();
      if (record == "Card") (void)j.get<Card>();
      if (record == "Difficulty") (void)j.get<Difficulty>();
      if (record == "Progress") (void)j.get<Progress>();
      if (record == "Settings") (void)j.get<Settings>();
    };
    if (c.accepted)
      EXPECT_NO_THROW(read());
    else
      EXPECT_THROW(read(), std::exception);
  }
}

}  // namespace
}  // namespace pg::save_records
