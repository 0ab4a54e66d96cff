#include <gtest/gtest.h>

#include "common/ui_fixture.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"

namespace pg::test {
namespace {

// A world handler that records what reaches it.
struct WorldRecorder final : IWorldPointerHandler {
  int presses = 0, releases = 0, heldFrames = 0;
  void OnWorldPointer(const WorldPointerFrame& f) override {
    presses += f.pressed;
    releases += f.released;
    heldFrames += f.held;
  }
};

class PointerRouting : public UiFixture {
 protected:
  PointerRouting() { router.AddWorldHandler(world); }
  ~PointerRouting() override { router.RemoveWorldHandler(world); }
  // Runs the script to its end and one frame more.
  void Play() {
    while (!script.finished()) RunFrames();
    RunFrames();
  }
  PointerRouter& router = *engine.services().Find<PointerRouter>();
  WorldRecorder world;
};

TEST_F(PointerRouting, ATapOnAButtonClicksItOnceAndNeverReachesTheWorld) {
  EventCounter& button = ImageBox("button", {300, 300}, {200, 100}).gameObject().AddComponent<EventCounter>();
  script.Tap({300, 300});
  Play();
  EXPECT_EQ(button.downs, 1);
  EXPECT_EQ(button.ups, 1);
  EXPECT_EQ(button.clicks, 1);
  EXPECT_EQ(world.presses, 0);
  EXPECT_EQ(world.releases, 0);
  // Beside it the world gets the press, and the button nothing.
  script.Tap({600, 300});
  Play();
  EXPECT_EQ(world.presses, 1);
  EXPECT_EQ(world.releases, 1);
  EXPECT_EQ(button.downs, 1);
}

TEST_F(PointerRouting, AGestureStaysWithWhoeverTookItsPress) {
  EventCounter& button = ImageBox("button", {300, 300}, {200, 100}).gameObject().AddComponent<EventCounter>();
  // Down on the world, released over the button: the world's drag, no click.
  script.Drag({600, 300}, {300, 300}, 5);
  Play();
  EXPECT_EQ(world.presses, 1);
  EXPECT_EQ(world.releases, 1);
  EXPECT_EQ(world.heldFrames, 6);  // the press's frame and five moves
  EXPECT_EQ(button.downs, 0);
  EXPECT_EQ(button.clicks, 0);
  // Down on the button, released over the world: nothing reaches the world, and a
  // release away from the button is no click.
  script.Drag({300, 300}, {600, 300}, 5);
  Play();
  EXPECT_EQ(world.presses, 1);
  EXPECT_EQ(world.heldFrames, 6);
  EXPECT_EQ(button.downs, 1);
  EXPECT_EQ(button.ups, 1);
  EXPECT_EQ(button.clicks, 0);
}

TEST_F(PointerRouting, ABlockerTakesPressesWithoutEvents) {
  EventCounter& button = ImageBox("button", {300, 300}, {200, 100}).gameObject().AddComponent<EventCounter>();
  UiImage& dim = ImageBox("dim", {660, 1434}, {1320, 2868});
  dim.gameObject().AddComponent<CanvasGroup>().interactable = false;
  EventCounter& onDim = dim.gameObject().AddComponent<EventCounter>();
  script.Tap({300, 300}).NextFrame().Tap({900, 900});
  Play();
  EXPECT_EQ(world.presses, 0);
  EXPECT_EQ(button.downs + onDim.downs + onDim.clicks + onDim.enters, 0);
}

TEST_F(PointerRouting, AReleaseAndAPressInOneFrameGoEachToTheirOwner) {
  ImageBox("button", {300, 300}, {200, 100}).gameObject().AddComponent<EventCounter>();
  WorldPointerFrame seen;
  struct Last final : IWorldPointerHandler {
    WorldPointerFrame* out;
    void OnWorldPointer(const WorldPointerFrame& f) override {
      if (f.pressed || f.released) *out = f;
    }
  } last;
  last.out = &seen;
  router.AddWorldHandler(last);
  // World gesture up, then down on the world again: the world sees both, release first.
  script.Press({600, 300}).NextFrame().Release({600, 300}).Press({650, 300});
  Play();
  EXPECT_TRUE(seen.pressed && seen.released && seen.releasedFirst);
  // A button gesture up, then down on the world: the world sees only its press.
  script.Release({650, 300}).NextFrame().Press({300, 300}).NextFrame().Release({300, 300}).Press({600, 300});
  Play();
  EXPECT_TRUE(seen.pressed);
  EXPECT_FALSE(seen.released);
  EXPECT_FALSE(seen.releasedFirst);
  router.RemoveWorldHandler(last);
}

TEST_F(PointerRouting, EnterAndExitFollowTheTopmostTarget) {
  UiImage& card = ImageBox("card", {300, 300}, {200, 200});
  EventCounter& cardEvents = card.gameObject().AddComponent<EventCounter>();
  EventCounter& badge =
      ImageBox("badge", {150, 150}, {40, 40}, &card.gameObject()).gameObject().AddComponent<EventCounter>();
  script.Move({250, 300})
      .NextFrame()
      .Move({350, 350})
      .NextFrame()
      .Move({250, 300})
      .NextFrame()
      .Move({800, 800});
  Play();
  // The card is entered once: moving onto its badge stays inside it.
  EXPECT_EQ(cardEvents.enters, 1);
  EXPECT_EQ(cardEvents.exits, 1);
  EXPECT_EQ(badge.enters, 1);
  EXPECT_EQ(badge.exits, 1);
}

TEST_F(PointerRouting, DraggingAListItemScrollsTheListAndDoesNotClickTheItem) {
  RectTransform& view = Box("view", {300, 300}, {200, 200});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  RectTransform& content = Box("content", {}, {200, 1000}, &view.gameObject());
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  content.SetAnchoredPosition({});
  scroll.content = &content;
  EventCounter& item = ImageBox("item", {100, -50}, {200, 100}, &content.gameObject())
                           .gameObject()
                           .AddComponent<EventCounter>();
  item.GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
  script.Drag({300, 350}, {300, 450}, 4);
  Play();
  EXPECT_EQ(item.downs, 1);
  EXPECT_EQ(item.clicks, 0);
  EXPECT_GT(content.anchoredPosition().y, 99.0f);  // followed the finger the whole way
  EXPECT_EQ(world.presses, 0);
}

}  // namespace
}  // namespace pg::test
