/*
 * Checks how chest rewards are scaled, looked up and read from the authored JSON table. The
 * scaling tests work on a bare ChestData, while the lookup tests build a ChestController either
 * from chests given by hand or from the assets folder. The parser tests break a valid document in
 * one place at a time and expect a ContentError that points at that place.
 */
#include "game/progression/chest_controller.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/scene_fixture.h"
#include "game/progression/chest_table.h"

namespace pg {
namespace {

TEST(ChestDataTest, AmountsScaleByTheMedianLevelInFloatAndRoundUp) {
  struct Case {
    int base;
    float level;
    int paid;
  };
  // Halves go up: 7 x 2.5 = 17.5 pays 18 and 5 x 1.5 = 7.5 pays 8. The float 0.3 is slightly more
  // than 0.3, so 10 x 0.3 in double lands just above 3, while the float product rounds back to 3
  // before the ceiling is taken.
  const Case cases[] = {
      {30, 2.5f, 75}, {7, 2.5f, 18}, {7, 1.0f, 7}, {5, 1.5f, 8},
      {30, 0.0f, 0},  {10, 0.3f, 3},  // 3 exactly in float; the double product would round up to 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " x " << c.level);
    ChestData chest;
    chest.gold = c.base;
    chest.cardPieces = c.base;
    EXPECT_EQ(chest.GetGoldRewardScaled(c.level), c.paid);
    EXPECT_EQ(chest.GetCardPiecesRewardScaled(c.level), c.paid);
  }
}

class ChestControllerTest : public test::SceneFixture {
 protected:
  ChestController& Controller(std::vector<ChestData> chests, std::filesystem::path assetsRoot = {}) {
    // The object stays inactive until both fields are set, so nothing that runs on activation sees
    // them empty.
    GameObject& object = CreateInactive("ChestController");
    ChestController& controller = object.AddComponent<ChestController>();
    controller.chests = std::move(chests);
    controller.assetsRoot = std::move(assetsRoot);
    object.SetActive(true);
    return controller;
  }
};

TEST_F(ChestControllerTest, LookupsTakeTheFirstChestOfAnIndexAndMissingChestsPayNothing) {
  // The last three numbers are gold, card pieces and the cap on different cards. Both entries
  // carry index 3, and index 6 is not in the list.
  ChestController& controller = Controller({{3, "a", "a", 10, 1, 1}, {3, "b", "b", 20, 2, 2}});
  controller.Init();
  ASSERT_NE(controller.GetChestData(3), nullptr);
  EXPECT_EQ(controller.GetChestData(3)->art, "a");
  EXPECT_EQ(controller.GetGoldReward(3), 10);
  EXPECT_EQ(controller.GetCardPiecesReward(3), 1);
  EXPECT_EQ(controller.GetChestData(6), nullptr);
  EXPECT_EQ(controller.GetGoldReward(6), 0);
  EXPECT_EQ(controller.GetCardPiecesReward(6), 0);
}

// The shipped table: every chest the game-over state can pick, paying more the
// further the battle went.
TEST_F(ChestControllerTest, TheAuthoredTableLoadsAtSetUpWithAllSixChestsRisingWithProgress) {
  ChestController& controller = Controller({}, PG_ASSETS_DIR);
  controller.Init();
  const ChestData* previous = nullptr;
  for (int index = 0; index < kChestCount; ++index) {
    SCOPED_TRACE(index);
    const ChestData* chest = controller.GetChestData(index);
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->art.empty());
    EXPECT_FALSE(chest->artOpened.empty());
    EXPECT_GE(chest->maxDifferentCards, 1);
    // Gold must rise strictly from chest to chest, while card pieces may stay level but not drop.
    if (previous) {
      EXPECT_GT(chest->gold, previous->gold);
      EXPECT_GE(chest->cardPieces, previous->cardPieces);
    }
    previous = chest;
  }
  EXPECT_GT(controller.GetCardPiecesReward(0), 0);  // even an early loss pays a piece
}

TEST(ChestTableTest, ABrokenTableNamesTheFileAndTheField) {
  // Each call builds a fresh document, so one case's damage does not reach the next.
  const auto valid = [] {
    nlohmann::json chests = nlohmann::json::array();
    for (int i = 0; i < kChestCount; ++i)
      chests.push_back({{"index", i},
                        {"art", "c"},
                        {"artOpened", "o"},
                        {"gold", 1},
                        {"cardPieces", 1},
                        {"maxDifferentCards", 1}});
    return nlohmann::json{{"chests", chests}};
  };
  // The untouched document has to parse first. Only then does a later error prove that the single
  // change caused it.
  ASSERT_EQ(ParseChestTable(valid(), "chests.json").size(), 6u);

  struct Case {
    const char* name;
    void (*breakIt)(nlohmann::json&);
    const char* field;
  };
  // The path names the entry at fault by its place in the list. For a repeated index that is the
  // later entry, 5, and not entry 3 which had it first. A missing chest has no entry to point at,
  // so the whole list is named.
  const Case cases[] = {
      {"negative gold", [](nlohmann::json& d) { d["chests"][2]["gold"] = -1; }, "chests[2].gold"},
      {"pieces as text", [](nlohmann::json& d) { d["chests"][1]["cardPieces"] = "7"; },
       "chests[1].cardPieces"},
      {"no card cap", [](nlohmann::json& d) { d["chests"][0]["maxDifferentCards"] = 0; },
       "chests[0].maxDifferentCards"},
      {"misspelt field", [](nlohmann::json& d) { d["chests"][4]["glod"] = 3; }, "chests[4].glod"},
      {"index out of range", [](nlohmann::json& d) { d["chests"][5]["index"] = 6; }, "chests[5].index"},
      {"index twice", [](nlohmann::json& d) { d["chests"][5]["index"] = 3; }, "chests[5].index"},
      {"chest missing", [](nlohmann::json& d) { d["chests"].erase(3); }, "chests"},
      {"no art", [](nlohmann::json& d) { d["chests"][0].erase("art"); }, "chests[0].art"},
      {"not a list", [](nlohmann::json& d) { d["chests"] = 6; }, "chests"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json document = valid();
    c.breakIt(document);
    try {
      ParseChestTable(document, "data/chests.json");
      // Reached only if the parser threw nothing, which would mean it took a broken table.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), "data/chests.json");
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }
  // A file that does not exist is reported with the same exception type as bad content.
  EXPECT_THROW(LoadChestTable(PG_ASSETS_DIR, "data/no-such-chests.json"), ContentError);
}

}  // namespace
}  // namespace pg
