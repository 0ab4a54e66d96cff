/*
 * Checks which level is handed out for the game controller's level index. The index may run past
 * the list and is mapped to an entry; an entry without a board then gives way to the first level,
 * or to none when that has no board either. The fixture makes small levels of its own, while the
 * last test starts the game scene with the authored content.
 */
#include "game/flow/level_controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <limits>

#include "common/content_fixture.h"
#include "common/scene_fixture.h"
#include "flow_fixture.h"
#include "game/content/content_database.h"
#include "game/flow/analytics_controller.h"
#include "game/flow/difficulty_controller.h"

namespace pg {
namespace {

// Within the list the index is the entry. Beyond it, a list longer than five cycles from entry 5
// to its end by 5 + (index - 5) % (count - 5): with twelve levels, 18 gives 5 + 13 % 7 = 11 and 19
// gives 5 + 14 % 7 = 5.
TEST(LevelChoiceTest, LevelsArePlayedOnceThenTheSixthOnRepeat) {
  struct Case {
    int count;
    int index;
    int entry;
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  const Case cases[] = {
      // Twelve levels: in order, then 5..11 over and over.
      {12, 0, 0}, {12, 4, 4}, {12, 5, 5}, {12, 11, 11}, {12, 12, 5}, {12, 13, 6}, {12, 18, 11}, {12, 19, 5},
      {12, kMax, 5 + (kMax - 5) % 7},
      // Five levels or fewer: the last one forever.
      {4, 3, 3}, {4, 7, 3}, {5, 5, 4}, {1, 0, 0}, {1, 9, 0},
      // Six levels: the sixth forever.
      {6, 6, 5}, {6, 100, 5},
      // A negative index (never saved) plays the first level; an empty list has none.
      {12, -1, 0}, {1, -3, 0}, {0, 0, -1}, {0, 7, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LevelController::ListIndexFor(c.index, c.count), c.entry) << c.count << " levels, index " << c.index;
}

class LevelControllerTest : public testing::FlowFixture {
 protected:
  // `count` playable levels named "L0", "L1", ...
  void MakeLevels(int count) {
    for (int i = 0; i < count; ++i) {
      // The deque keeps earlier levels in place as more are added, so the stored pointers stay
      // valid.
      LevelDataSO& level = owned.emplace_back();
      level.name = fmt::format("L{}", i);
      level.boardData = &board;
      levels.levels.push_back(&level);
    }
  }
  std::string Current() const {
    const LevelDataSO* level = levels.GetCurrentLevel();
    return level ? level->name : "none";
  }

  BoardDataSO board;
  std::deque<LevelDataSO> owned;
  // Started with an empty list; the tests fill or change it afterwards, and GetCurrentLevel sees
  // the list as it is at the call.
  LevelController& levels = Start(Add<LevelController>("LevelController"));
};

TEST_F(LevelControllerTest, TheGameControllersIndexPicksTheLevelAndARepeatIsLogged) {
  MakeLevels(12);
  // Entry 11 is still a first play, so nothing is logged; index 12 wraps to 5 + 7 % 7 = 5 and is.
  game.currentLevelIndex = 11;
  EXPECT_EQ(Current(), "L11");
  EXPECT_FALSE(LogHas(LogChannel::Info, "LEVEL IND"));
  game.currentLevelIndex = 12;
  EXPECT_EQ(Current(), "L5");
  EXPECT_TRUE(LogHas(LogChannel::Info, "LEVEL IND5"));
  EXPECT_FALSE(LogHas(LogChannel::Error, ""));
}

TEST_F(LevelControllerTest, ALevelWithoutABoardFallsBackToTheFirstLevel) {
  MakeLevels(3);
  // Two ways of being unplayable, a level without a board and a null entry, share one fallback and
  // one message.
  owned[2].boardData = nullptr;
  levels.levels[1] = nullptr;
  for (int index : {1, 2}) {
    game.currentLevelIndex = index;
    EXPECT_EQ(Current(), "L0") << index;
    EXPECT_TRUE(LogHas(LogChannel::Error, "No levels!! Level list entry " + std::to_string(index) +
                                              " has no board layout; playing the first level"));
  }
}

TEST_F(LevelControllerTest, NoPlayableLevelGivesNoneWithAnError) {
  EXPECT_EQ(Current(), "none");
  EXPECT_TRUE(LogHas(LogChannel::Error, "No levels!! The level list is empty"));

  MakeLevels(1);
  // The first level is itself the fallback, so nothing is left to hand out.
  owned[0].boardData = nullptr;
  EXPECT_EQ(Current(), "none");
  EXPECT_TRUE(LogHas(LogChannel::Error, "No levels!! Level list entry 0 has no board layout"));
}

using FlowSceneTest = test::SceneFixture;

TEST_F(FlowSceneTest, TheGameSceneStartsTheFlowControllersWithTheAuthoredLevels) {
  const ContentDatabase& content = testing::GameContent();
  BuildGameScene(scene, &content);
  RunFrames();
  EXPECT_TRUE(DifficultyController::IsInitialized());
  EXPECT_TRUE(AnalyticsController::IsInitialized());
  // Fatal, because the instance is dereferenced below; the check after it does the same for
  // front().
  ASSERT_TRUE(LevelController::IsInitialized());
  ASSERT_FALSE(content.levels().empty());
  EXPECT_EQ(LevelController::Instance()->levels, content.levels());
  EXPECT_EQ(LevelController::Instance()->GetCurrentLevel(), content.levels().front());
}

}  // namespace
}  // namespace pg
