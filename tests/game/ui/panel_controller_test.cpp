/*
 * Checks which panels the controller registers, opens, closes and finds by type, and how the
 * panels fade meanwhile. The fixture builds a canvas, a controller and a blocker under an inactive
 * root; a test adds its panels there and then calls Start(), which wakes the tree, runs Init() and
 * waits out the start-up fades. From then on the controller's active list, the panels' open and
 * close counts and their canvas groups show the effect of each call.
 */
#include "game/ui/panel_controller.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"

namespace pg {
namespace {

// Screens that count how often the controller opens and closes them.
struct CountingPanel : Panel {
  // Counting happens before the call is passed on to Panel, so the real fade and activation still
  // take place. The start-up close counts as well: after Start() a panel that isn't always open
  // has closes at 1.
  int opens = 0, closes = 0;
  void Open(float animTime, bool animateFade) override {
    ++opens;
    Panel::Open(animTime, animateFade);
  }
  void Close(float animTime, bool animateFade) override {
    ++closes;
    Panel::Close(animTime, animateFade);
  }
};
struct HomePanel : ComponentOf<HomePanel, CountingPanel> {};
struct DeckPanel : ComponentOf<DeckPanel, CountingPanel> {};
struct CurrencyPanel : ComponentOf<CurrencyPanel, CountingPanel> {};
// Derives from HomePanel so that a test can tell an exact type match from one that accepts
// subclasses.
struct SpecialHomePanel : ComponentOf<SpecialHomePanel, HomePanel> {};

class PanelControllerTest : public test::SceneFixture {
 protected:
  // The root stays inactive so that the controller has its canvas and blocker, and the test has
  // added its panels, before anything wakes.
  PanelControllerTest() {
    GameObject& root = CreateInactive("UI");
    canvas = &scene.CreateObject("Canvas", &root);
    controller = &scene.CreateObject("PanelController", &root).AddComponent<PanelController>();
    controller->canvas = canvas;
    blocker = &scene.CreateObject("Blocker", canvas);
    blocker->SetActive(false);
    controller->blockerObject = blocker;
  }
  // The panel lands directly below the canvas unless a parent is given. Its CanvasGroup is added
  // first, so it is present whenever the panel looks for it.
  template <class T>
  T& AddPanel(const std::string& name, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent ? parent : canvas);
    object.AddComponent<CanvasGroup>();
    return object.AddComponent<T>();
  }
  // Panels have to be added before this call to take part in the start-up registration. The
  // canvas's parent is the inactive root made in the constructor.
  void Start() {
    canvas->transform().parent()->gameObject().SetActive(true);
    controller->Init();
    RunSeconds(0.3f);  // the start-up fade-outs end
  }
  static float Alpha(const Panel& p) { return p.canvasGroup->alpha; }
  static bool Active(const Panel& p) { return p.gameObject().activeSelf(); }

  GameObject* canvas = nullptr;
  GameObject* blocker = nullptr;
  PanelController* controller = nullptr;
};

TEST_F(PanelControllerTest, StartUpRegistersThePanelsBelowTheCanvasAndFadesAllButTheAlwaysOpenOnesOut) {
  HomePanel& home = AddPanel<HomePanel>("Home");
  CurrencyPanel& currency = AddPanel<CurrencyPanel>("Currency");
  currency.alwaysOpen = true;
  // Half transparent is a value that neither a finished fade-in nor a finished fade-out would
  // leave, so any touch by the controller would show.
  currency.gameObject().GetComponent<CanvasGroup>()->alpha = 0.5f;
  DeckPanel& nested = AddPanel<DeckPanel>("Deck", &home.gameObject());
  nested.gameObject().SetActive(false);  // inactive panels are registered too
  DeckPanel& outside = AddPanel<DeckPanel>("Outside", &scene.CreateObject("Elsewhere"));

  // The steps of Start() are written out here because it also waits for the fades, and this test
  // looks at Home while it is still fading.
  canvas->transform().parent()->gameObject().SetActive(true);
  controller->Init();
  // The order is depth first: Deck was created last but comes before Currency because it is Home's
  // child.
  EXPECT_EQ(controller->allPanelList(), (std::vector<Panel*>{&home, &nested, &currency}));
  EXPECT_EQ(home.closes, 1);
  EXPECT_TRUE(Active(home)) << "fading out";
  RunSeconds(0.3f);
  EXPECT_FALSE(Active(home));
  EXPECT_FLOAT_EQ(Alpha(home), 0);
  EXPECT_EQ(currency.closes, 0);
  EXPECT_TRUE(Active(currency));
  EXPECT_FLOAT_EQ(Alpha(currency), 0.5f);
  EXPECT_EQ(outside.closes, 0);
  // The always-open panel is visible, yet start-up doesn't enter it in the active list.
  EXPECT_TRUE(controller->activePanelList().empty());
}

TEST_F(PanelControllerTest, OpenFadesInAndTakesTouchesCloseStopsTouchesAtOnceAndDeactivatesAfterTheFade) {
  HomePanel& home = AddPanel<HomePanel>("Home");
  Start();
  controller->OpenSinglePanel(home);
  EXPECT_TRUE(Active(home));
  EXPECT_TRUE(home.IsOpen());
  EXPECT_TRUE(home.canvasGroup->blocksRaycasts);
  EXPECT_TRUE(home.canvasGroup->interactable);
  // This is half of the default fade. OutCubic gives 1 - 0.5^3 = 0.875 there, where a linear fade
  // would give 0.5.
  RunSeconds(0.1f);
  EXPECT_GT(Alpha(home), 0.5f) << "OutCubic is past half way at half time";
  EXPECT_LT(Alpha(home), 1);
  RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(Alpha(home), 1);

  controller->CloseSinglePanel(home, 0.5f);
  EXPECT_FALSE(home.IsOpen());
  EXPECT_FALSE(home.canvasGroup->blocksRaycasts);
  EXPECT_TRUE(home.canvasGroup->interactable) << "closing leaves interactable alone";
  // 0.3 s into a 0.5 s fade the object must still be active; the next wait brings the total to 0.6
  // s.
  RunSeconds(0.3f);
  EXPECT_TRUE(Active(home)) << "still fading";
  RunSeconds(0.3f);
  EXPECT_FALSE(Active(home));
  EXPECT_FLOAT_EQ(Alpha(home), 0);
}

TEST_F(PanelControllerTest, OpeningDuringAFadeOutKillsItWithOrWithoutAFadeOfItsOwn) {
  HomePanel& home = AddPanel<HomePanel>("Home");
  Start();
  for (bool fade : {false, true}) {
    SCOPED_TRACE(fade ? "open with fade" : "open without fade");
    home.Open(0, false);
    // Opening without a fade leaves the alpha as it was, so it is set by hand to give the fade-out
    // a full range.
    home.canvasGroup->alpha = 1;
    home.Close(0.4f, true);
    RunSeconds(0.2f);
    const float midFade = Alpha(home);
    home.Open(0.4f, fade);
    // Half a second outlasts both the 0.2 s left of the old fade-out and the new 0.4 s fade-in.
    RunSeconds(0.5f);
    EXPECT_TRUE(Active(home)) << "the old fade-out would have closed it";
    EXPECT_TRUE(home.IsOpen());
    // Without a fade of its own, the open only stops the old one, and the alpha stays where it was
    // caught.
    EXPECT_FLOAT_EQ(Alpha(home), fade ? 1 : midFade);
  }
}

TEST_F(PanelControllerTest, SetActivePanelsSwapsTheOpenSetByExactType) {
  HomePanel& home = AddPanel<HomePanel>("Home");
  DeckPanel& deckA = AddPanel<DeckPanel>("DeckA");
  DeckPanel& deckB = AddPanel<DeckPanel>("DeckB");
  SpecialHomePanel& special = AddPanel<SpecialHomePanel>("Special");
  CurrencyPanel& currency = AddPanel<CurrencyPanel>("Currency");
  currency.alwaysOpen = true;
  Start();
  // The deduced return type is a value, so each call gives a fresh copy of the list as it stands.
  const auto held = [&] { return controller->activePanelList(); };

  // A type selects every registered panel of exactly that class, so both decks open, and the list
  // follows registration order.
  controller->SetActivePanels({typeid(HomePanel), typeid(DeckPanel), typeid(CurrencyPanel)});
  EXPECT_EQ(held(), (std::vector<Panel*>{&home, &deckA, &deckB, &currency})) << "a subclass is not opened";
  EXPECT_EQ(special.opens, 0);

  controller->SetActivePanels({typeid(HomePanel)});
  EXPECT_EQ(held(), (std::vector<Panel*>{&home, &currency})) << "the always-open panel stays";
  EXPECT_EQ(home.opens, 1) << "a wanted panel already held is not opened again";

  controller->SetActivePanels({});
  EXPECT_EQ(held(), (std::vector<Panel*>{&currency}));
  controller->CloseSinglePanel(currency, 0.2f);
  EXPECT_TRUE(held().empty()) << "closing it by hand still works";

  // Opened directly on the panel, it never enters the controller's active list, so asking for an
  // empty set leaves it alone.
  special.Open(0.2f, true);  // shown by other means: not the controller's to close
  controller->SetActivePanels({});
  EXPECT_EQ(special.closes, 1) << "only the start-up close";
}

TEST_F(PanelControllerTest, ByTypeOperationsActOnTheFirstExactMatchAndLookupsAcceptSubclasses) {
  // Special is registered ahead of Home, so opening by type has to skip it while GetPanel returns
  // it.
  SpecialHomePanel& special = AddPanel<SpecialHomePanel>("Special");
  HomePanel& home = AddPanel<HomePanel>("Home");
  DeckPanel& deckA = AddPanel<DeckPanel>("DeckA");
  DeckPanel& deckB = AddPanel<DeckPanel>("DeckB");
  Start();

  controller->OpenSinglePanel<HomePanel>();
  controller->OpenSinglePanel<DeckPanel>();
  // The second call finds deckA already open and does nothing; it doesn't move on to deckB.
  controller->OpenSinglePanel<DeckPanel>();
  controller->OpenSinglePanel<CurrencyPanel>();  // none registered: nothing
  EXPECT_EQ(controller->activePanelList(), (std::vector<Panel*>{&home, &deckA}));
  EXPECT_EQ(deckA.opens, 1) << "opening twice opens once";
  EXPECT_EQ(deckB.opens, 0);
  controller->CloseSinglePanel<DeckPanel>(0.2f);
  // The 0.2 s fade-out has had no time to run, so the reopening comes in the middle of it.
  controller->OpenSinglePanel<DeckPanel>();
  EXPECT_EQ(deckA.opens, 2) << "opens again after a close";

  EXPECT_EQ(PanelController::GetPanel<HomePanel>(), &special) << "a subclass matches, first wins";
  EXPECT_EQ(PanelController::GetPanel<DeckPanel>(), &deckA);
  EXPECT_EQ(PanelController::GetPanel<CurrencyPanel>(), nullptr);
}

TEST_F(PanelControllerTest, TheBlockerStaysUpUntilEveryRaiseIsLowered) {
  Start();
  // The count stays at 0 here. If it fell to -1, two raises would only bring it to 1 and the first
  // lower below would already hide the blocker.
  controller->ToggleBlockerObject(false);  // a lower without a raise is ignored
  controller->ToggleBlockerObject(true);
  controller->ToggleBlockerObject(true);
  EXPECT_TRUE(blocker->activeSelf());
  controller->ToggleBlockerObject(false);
  EXPECT_TRUE(blocker->activeSelf()) << "the other modal thing still blocks";
  controller->ToggleBlockerObject(false);
  EXPECT_FALSE(blocker->activeSelf());
  controller->ToggleBlockerObject(true);
  EXPECT_TRUE(blocker->activeSelf());
}

TEST_F(PanelControllerTest, AMissingDefaultColourIsLoggedAndWhite) {
  Start();
  // Red is listed twice: the first entry wins, and the duplicate isn't logged.
  controller->colors = {{{0.1f, 0.2f, 0.3f, 1}, PanelController::DefaultColors::Red},
                        {{0.9f, 0.9f, 0.9f, 1}, PanelController::DefaultColors::Red}};
  ScopedLogCapture capture;
  EXPECT_EQ(controller->GetDefaultColor(PanelController::DefaultColors::Red), (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_TRUE(capture.sink().entries.empty());
  EXPECT_EQ(controller->GetDefaultColor(PanelController::DefaultColors::Green), Color::White());
  EXPECT_EQ(capture.sink().entries.size(), 1u);
  EXPECT_TRUE(capture.sink().Contains("Default color could not be found!"));
}

}  // namespace
}  // namespace pg
