/*
 * Checks that a popup shows its content for a given time, and that a new call, a disable or a
 * negative time each change when it hides. The fixture's popup object is active from the start,
 * and only its content child is switched on and off.
 */
#include "game/ui/simple_popup.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "engine/object/game_object.h"

namespace pg {
namespace {

class SimplePopupTest : public test::SceneFixture {
 protected:
  SimplePopupTest() {
    GameObject& object = scene.CreateObject("NoWeaponsPopup");
    popup = &object.AddComponent<SimplePopup>();
    content = &scene.CreateObject("Content", &object);
    content->SetActive(false);
    popup->content = content;
  }
  bool Shown() const { return content->activeSelf(); }

  SimplePopup* popup = nullptr;
  GameObject* content = nullptr;
};

TEST_F(SimplePopupTest, ShowsForTheGivenTimeAndASecondCallRestartsTheFullTime) {
  popup->ShowPopup(1);
  EXPECT_TRUE(Shown());
  RunSeconds(0.5f);
  popup->ShowPopup(1);
  // The first wait would have ended at 1.0 s and the second ends at 1.5 s, so the checks at 1.4 s
  // and 1.6 s tell them apart.
  RunSeconds(0.9f);
  EXPECT_TRUE(Shown()) << "1.4 s after the first call, 0.9 s after the second";
  RunSeconds(0.2f);
  EXPECT_FALSE(Shown());
}

TEST_F(SimplePopupTest, DisablingThePopupHidesItsContentAndForgetsTheWait) {
  popup->ShowPopup(1);
  popup->gameObject().SetActive(false);
  EXPECT_FALSE(Shown());
  popup->gameObject().SetActive(true);
  content->SetActive(true);  // shown by hand: no stale wait hides it
  // Outlasts the 1 s asked for before the disable.
  RunSeconds(1.5f);
  EXPECT_TRUE(Shown());
}

TEST_F(SimplePopupTest, ANegativeTimeKeepsTheContentUpUntilTheNextCall) {
  popup->ShowPopup(-1);
  RunSeconds(3);
  EXPECT_TRUE(Shown());
  popup->ShowPopup(0.5f);
  RunSeconds(0.6f);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace pg
