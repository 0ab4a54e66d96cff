// The new-content reveal: the card shows the weapon, the collect button works
// only after the unlock sound, half a second in, and the routine ends when the
// player has collected. The fades keep their own lengths.
#include "game/screens/new_content_unlocked_panel.h"

#include <gtest/gtest.h>

#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/screens/unlock_panel_card_ui_item.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"
#include "menu_screens_fixture.h"

namespace pg {
namespace {

class NewContentPanelTest : public test::MenuScreensFixture {
 protected:
  NewContentUnlockedPanel& Reveal() { return Screen<NewContentUnlockedPanel>(); }
  // The menu's new-content task: open the panel alone, run its reveal.
  RoutineHandle StartReveal(const CardData& card) {
    panels.OpenSinglePanel<NewContentUnlockedPanel>();
    return StartRoutine(holder, Reveal().SetData(card));
  }
  bool Running(RoutineHandle h) { return engine.routines().IsRunning(h); }
};

TEST_F(NewContentPanelTest, TheCardShowsTheWeaponOnItsGradient) {
  Start();
  const RoutineHandle reveal = StartReveal(CardData("Sizzle Beam", 1));
  const UnlockPanelCardUIItem& item = *Reveal().unlockedCardUIItem;
  ASSERT_TRUE(item.GetCardData());
  EXPECT_EQ(item.GetCardData()->id, "Sizzle Beam");
  EXPECT_EQ(item.weaponNameText->text(), "Sizzle Beam");
  EXPECT_EQ(item.weaponImage->sprite, weapon.icon);
  EXPECT_EQ(item.backgroundImage->GradientFrom(), weapon.backgroundColor.colorKeys.front().color);
  EXPECT_EQ(item.backgroundImage->GradientTo(), weapon.backgroundColor.colorKeys.back().color);
  EXPECT_TRUE(Running(reveal));
}

TEST_F(NewContentPanelTest, CollectWorksOnlyAfterTheUnlockSoundAndEndsTheReveal) {
  Start();
  const RoutineHandle reveal = StartReveal(CardData("Sizzle Beam", 1));
  RunSeconds(0.25f);
  Tap(*Reveal().collectButton);
  EXPECT_TRUE(Reveal().IsOpen()) << "a tap in the first half second does nothing";
  EXPECT_EQ(Plays("ui_unlock"), 0);

  RunSeconds(0.3f);
  EXPECT_EQ(Plays("ui_unlock"), 1);
  EXPECT_TRUE(Running(reveal)) << "waiting for the player";
  Tap(*Reveal().collectButton);
  EXPECT_FALSE(Reveal().IsOpen());
  EXPECT_FALSE(Running(reveal));
  RunSeconds(NewContentUnlockedPanel::kCloseSeconds + 0.05f);
  EXPECT_FALSE(Reveal().gameObject().activeSelf());

  // A second reveal starts with the button asleep again and one action on it.
  const RoutineHandle again = StartReveal(CardData("Sizzle Beam", 1));
  EXPECT_FALSE(Reveal().collectButton->interactable());
  RunSeconds(0.55f);
  EXPECT_EQ(Reveal().collectButton->onClick.listenerCount(), 1u);
  Tap(*Reveal().collectButton);
  EXPECT_FALSE(Running(again));
}

TEST_F(NewContentPanelTest, ItFadesInOverFourTenthsAndOutOverTwoTenthsWhateverTheCallerAsks) {
  Start();
  const CanvasGroup& group = *Reveal().canvasGroup;
  Reveal().Open(5, true);
  RunSeconds(0.2f);
  EXPECT_LT(group.alpha, 1);
  RunSeconds(0.25f);
  EXPECT_FLOAT_EQ(group.alpha, 1);
  Reveal().Close(5, true);
  RunSeconds(0.25f);
  EXPECT_FALSE(Reveal().gameObject().activeSelf());
}

}  // namespace
}  // namespace pg
