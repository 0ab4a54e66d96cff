/*
 * Exercises the start-up of a scene's controllers through the log lines it leaves and through what
 * Instance() returns before, during and after it. Several tests build an inactive root that
 * carries the start-up component and a short order of slots, hang controllers below it, then
 * activate the root and run frames. Log entries gather in a ScopedLogCapture; tests with several
 * phases clear it in between, so a check sees only what the last phase logged. The fake
 * controllers count their set-ups, which shows whether a controller was set up once, again or not
 * at all.
 */
#include "game/core/initialization_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "game/core/mono_singleton.h"
#include "game/core/pool_controller.h"
#include "game/flow/game_controller.h"
#include "game/flow/menu_state.h"
#include "game/scene/game_scene.h"
#include "game/scene/startup_order.h"

namespace pg {
namespace {

// Stand-ins for controllers, started by an order of their own. Each runs `setUp`
// as its set-up.
template <class Self>
struct FakeController : MonoSingleton<Self> {
  // May stay empty; tests use it to reach for another controller in the middle of set-up, or to
  // throw.
  std::function<void()> setUp;
  int setUps = 0;

 protected:
  void OnInitialized() override {
    // Counted before the hook runs, so a set-up that throws still counts as one.
    ++setUps;
    if (setUp) setUp();
  }
};
// Each fake is a type of its own because MonoSingleton is instantiated per Self: they have
// separate instances and log under their own type names.
struct FakeSettings final : FakeController<FakeSettings> {};
struct FakeCurrency final : FakeController<FakeCurrency> {};
struct FakeSound final : FakeController<FakeSound> {};
struct FakeCard final : FakeController<FakeCard> {};

// The start-up object with an order of stand-ins, inactive until the caller is done.
template <class... Entries>
InitializationController& AddStartup(Scene& scene, GameObject*& root) {
  // Static, so the table outlives every scene built from it; each list of entries is its own
  // template instantiation and gets its own table.
  static constexpr auto kSlots = ControllerSlots(ControllerList<Entries...>{});
  root = &scene.CreateObject("Initialization");
  // Switched off before the component is attached, so the order assigned below is in place by the
  // time the component first runs on an active object.
  root->SetActive(false);
  auto& startup = root->AddComponent<InitializationController>();
  UseGameStartup(startup);
  startup.order = kSlots;
  return startup;
}

// The per-controller lines are matched at their end, after the varying name. The finish line is
// matched anywhere in the text because it has two endings, "finished!" and "finished with some
// errors!".
bool IsStartupLine(const std::string& line) {
  return line.ends_with(" initialization successful!") || line.ends_with(" is missing in the scene!") ||
         line.find("Initialization finished") != std::string::npos;
}

class InitializationControllerTest : public test::SceneFixture {
 protected:
  // Lines have the form "[context] Channel: message", for example "[FakeSound] Info: FakeSound
  // initialization successful!", so one string comparison covers who logged, how severe it was and
  // what was said.
  std::vector<std::string> Lines() { return capture.sink().PlainMessages(); }
  std::vector<std::string> LinesMentioning(std::string_view word) {
    std::vector<std::string> out;
    for (auto& line : Lines())
      if (line.find(word) != std::string::npos) out.push_back(line);
    return out;
  }
  // Compares type names because a slot is known here only by its name. It avoids Instance(), which
  // could itself set up a controller or log and so change what the test measures.
  bool Present(std::string_view typeName) const {
    for (Component* c : scene.FindObjectsOfType<Component>(true))
      if (c->TypeName() == typeName) return true;
    return false;
  }
  // Gives null when the game controller, its machine or a current state is absent. InMenu casts
  // that null to null, so each of these reads as "not in the menu" instead of crashing.
  static IState* MenuState() {
    GameController* game = GameController::Instance();
    return game && game->gameFlowStateMachine() ? game->gameFlowStateMachine()->GetCurrentState() : nullptr;
  }
  static bool InMenu() { return dynamic_cast<IMenu*>(MenuState()) != nullptr; }

  ScopedLogCapture capture;
};

// The expected log is derived from kStartupSlots, so the test follows the table when slots are
// added or moved. A slot without a controller must be reported at its own turn, between its
// neighbours, and does not turn the finish line into a warning.
TEST_F(InitializationControllerTest, StartsEveryControllerInTheFixedOrderThenEntersTheMenu) {
  BuildGameScene(scene);
  RunFrames();

  std::vector<std::string> expected;
  int present = 0;
  for (const ControllerSlot& slot : kStartupSlots) {
    std::string n(slot.name);
    if (Present(slot.name)) {
      ++present;
      expected.push_back("[" + n + "] Info: " + n + " initialization successful!");
    } else {
      expected.push_back("[InitializationController] Error: " + n + " is missing in the scene!");
    }
  }
  expected.push_back("[InitializationController] Info: Initialization finished!");
  // Without this floor a scene with no controllers would still match, since every slot would
  // simply be expected as missing.
  EXPECT_GE(present, 2);  // at least the pool and game controllers

  std::vector<std::string> startup;
  for (auto& line : Lines())
    if (IsStartupLine(line)) startup.push_back(line);
  EXPECT_EQ(startup, expected);
  // The comparison above covers only start-up lines, so this catches any other error logged on the
  // way. Markup is stripped first, as the line test looks at the end of the text.
  for (const LogEntry& e : capture.sink().entries)
    if (e.channel == LogChannel::Error)
      EXPECT_TRUE(IsStartupLine(log::StripRichText(e.message))) << e.message;
  EXPECT_TRUE(InMenu());
  EXPECT_NE(PoolController::Instance(), nullptr);
}

// Settings has the first slot and reaches for Currency inside its own set-up. Currency is
// therefore set up nested within it, and its success line comes before that of Settings. When the
// turn of Currency comes, it only logs that it is already initialised, and its count stays at 1.
TEST_F(InitializationControllerTest, ControllerReachedEarlyIsSetUpOnTheSpotAndOnlyWarnsAtItsTurn) {
  struct Case {
    const char* where;
    // Where the early controller sits decides the context its out-of-turn warning is logged under.
    bool belowStartup;
    const char* warningTag;  // context of the out-of-turn warning
  };
  for (Case c : {Case{"below the start-up object", true, "[FakeCurrency]"},
                 Case{"elsewhere in the scene", false, "[InitializationController]"}}) {
    SCOPED_TRACE(c.where);
    // A new engine for each case, because controllers are held per engine: the second case must
    // not find those of the first.
    Engine local{1};
    Scene& s = local.CreateScene("startup");
    capture.sink().entries.clear();

    GameObject* root = nullptr;
    AddStartup<Controller<FakeSettings, "SettingsController">,
               Controller<FakeCurrency, "CurrencyController">>(s, root);
    auto& settings = s.CreateObject("Settings", root).AddComponent<FakeSettings>();
    GameObject& currencyHome = c.belowStartup ? s.CreateObject("Currency", root) : s.CreateObject("Currency");
    auto& currency = currencyHome.AddComponent<FakeCurrency>();
    FakeCurrency* seen = nullptr;
    settings.setUp = [&] { seen = FakeCurrency::Instance(); };
    root->SetActive(true);
    local.Frame(kFrame);

    EXPECT_EQ(seen, &currency);
    EXPECT_EQ(currency.setUps, 1);
    const std::string early =
        "CurrencyController has been initialized from another Script! Check Initialization order!";
    EXPECT_EQ(LinesMentioning("initialization successful!"),
              (std::vector<std::string>{"[FakeCurrency] Info: FakeCurrency initialization successful!",
                                        "[FakeSettings] Info: FakeSettings initialization successful!"}));
    // The word matches both the slot name CurrencyController and the type name FakeCurrency, so
    // this is the whole log of that controller in order: warning, set-up, then its regular turn.
    EXPECT_EQ(LinesMentioning("Currency"),
              (std::vector<std::string>{std::string(c.warningTag) + " Warning: " + early,
                                        "[FakeCurrency] Info: FakeCurrency initialization successful!",
                                        "[FakeCurrency] Warning: FakeCurrency is already Initilized!"}));
  }
}

// An exception ends only the set-up of the controller that threw. Its text becomes an error line,
// its success line is left out and the finish line changes to a warning, while the next slot and
// the step into the menu still happen.
TEST_F(InitializationControllerTest, ThrowingSetUpIsReportedAndTheMenuIsStillEntered) {
  GameObject* root = nullptr;
  AddStartup<Controller<FakeSound, "SoundController">, Controller<GameController, "GameController">>(scene,
                                                                                                     root);
  auto& sound = scene.CreateObject("Sound", root).AddComponent<FakeSound>();
  sound.setUp = [] { throw std::runtime_error("speaker on fire"); };
  AddGameFlow(scene, *root);
  root->SetActive(true);
  RunFrames();

  auto lines = Lines();
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("[InitializationController] Error: speaker on fire"));
  EXPECT_TRUE(has("[InitializationController] Warning: Initialization finished with some errors!"));
  EXPECT_FALSE(has("[InitializationController] Info: Initialization finished!"));
  EXPECT_FALSE(has("[FakeSound] Info: FakeSound initialization successful!"));
  EXPECT_TRUE(
      has("[GameController] Info: GameController initialization successful!"));  // later ones still run
  EXPECT_TRUE(InMenu());

  // It stays marked as initialised: reaching it later sets nothing up again.
  capture.sink().entries.clear();
  EXPECT_EQ(FakeSound::Instance(), &sound);
  EXPECT_EQ(sound.setUps, 1);
  EXPECT_TRUE(capture.sink().entries.empty());
}

// The card is in the scene and could be found, but without a start-up controller the lookup gives
// null, with no set-up and no log line.
TEST_F(InitializationControllerTest, InstanceBeforeTheStartupControllerExistsIsNoneAndSetsNothingUp) {
  auto& card = scene.CreateObject("Card").AddComponent<FakeCard>();
  EXPECT_EQ(FakeCard::Instance(), nullptr);
  EXPECT_EQ(card.setUps, 0);
  EXPECT_FALSE(FakeCard::IsInitialized());
  EXPECT_TRUE(capture.sink().entries.empty());
}

TEST_F(InitializationControllerTest, DestroyedControllerReadsAsAbsentAndAReplacementIsFound) {
  GameObject& root = BuildGameScene(scene);
  RunFrames();
  PoolController* first = PoolController::Instance();
  ASSERT_NE(first, nullptr);
  // This only requests the destruction; the frames that follow carry it out.
  scene.Destroy(first->gameObject());
  RunFrames();

  capture.sink().entries.clear();
  // The first lookup after the loss searches and reports the miss. The second is silent because
  // the miss is remembered, until a new controller is made.
  EXPECT_EQ(PoolController::Instance(), nullptr);
  EXPECT_TRUE(capture.sink().Contains("PoolController is missing in the scene!"));
  capture.sink().entries.clear();
  EXPECT_EQ(PoolController::Instance(), nullptr);
  EXPECT_TRUE(capture.sink().entries.empty()) << "known missing: not searched for again";

  // Made after start-up has finished, so reaching it sets it up out of turn and logs the same
  // warning as a controller reached too early.
  auto& replacement = scene.CreateObject("Pools", &root).AddComponent<PoolController>();
  EXPECT_EQ(PoolController::Instance(), &replacement);
  EXPECT_TRUE(
      capture.sink().Contains("[PoolController] Warning: PoolController has been initialized from another "
                              "Script! Check Initialization order!"));
}

// Code that plays a sound at every shot reaches a missing sound controller many
// times a frame: the start-up's report is the only one, and a controller added
// later is still found.
TEST_F(InitializationControllerTest, ControllerMissingAtStartUpIsNotSearchedForAgainUntilOneIsMade) {
  GameObject* root = nullptr;
  AddStartup<Controller<FakeSound, "SoundController">, Controller<GameController, "GameController">>(scene,
                                                                                                     root);
  AddGameFlow(scene, *root);
  root->SetActive(true);
  RunFrames();
  // The report carries the name from the slot, SoundController, and not the type name FakeSound.
  const std::string missing = "[InitializationController] Error: SoundController is missing in the scene!";
  ASSERT_EQ(LinesMentioning("SoundController"), std::vector<std::string>{missing});

  capture.sink().entries.clear();
  // Three lookups in a row, then one after more frames: neither repetition nor the passing of time
  // starts another search or adds a log line.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FakeSound::Instance(), nullptr);
  RunFrames();
  EXPECT_EQ(FakeSound::Instance(), nullptr);
  EXPECT_TRUE(capture.sink().entries.empty());

  // Adding the component is enough to end the remembered miss; no frame has to run before the
  // lookup.
  auto& sound = scene.CreateObject("Sound", root).AddComponent<FakeSound>();
  EXPECT_EQ(FakeSound::Instance(), &sound);
  EXPECT_EQ(sound.setUps, 1);
}

// A controller that sat on an inactive object at start-up is found once its object
// is switched on.
TEST_F(InitializationControllerTest, ControllerMissingAtStartUpIsFoundOnceItsObjectIsActivated) {
  GameObject* root = nullptr;
  AddStartup<Controller<FakeSound, "SoundController">, Controller<GameController, "GameController">>(scene,
                                                                                                     root);
  AddGameFlow(scene, *root);
  GameObject& holder = scene.CreateObject("Sound", root);
  // The holder stays off when its parent is activated, so its controller counts as missing at its
  // turn.
  holder.SetActive(false);
  auto& sound = holder.AddComponent<FakeSound>();
  root->SetActive(true);
  RunFrames();
  ASSERT_EQ(FakeSound::Instance(), nullptr);

  // No component is created here, so the activation alone must end the remembered miss.
  holder.SetActive(true);
  EXPECT_EQ(FakeSound::Instance(), &sound);
  EXPECT_EQ(sound.setUps, 1);
}

// The menu error is logged after the finish line, so the last two lines are checked by position.
// An absent game controller leaves the finish line at Info, whereas one that is present but fails
// to find its machine turns it into a warning.
TEST_F(InitializationControllerTest, MissingGameFlowIsReportedInsteadOfEnteringTheMenu) {
  struct Case {
    const char* what;
    bool withGameController;
    const char* finish;
  };
  const std::string menuError =
      "[InitializationController] Error: GameController or its GameFlowStateMachine is missing; cannot "
      "enter the menu!";
  for (Case c : {Case{"no game controller", false, "Info: Initialization finished!"},
                 Case{"game controller without its machine", true,
                      "Warning: Initialization finished with some errors!"}}) {
    SCOPED_TRACE(c.what);
    Engine local{1};
    Scene& s = local.CreateScene("startup");
    capture.sink().entries.clear();
    GameObject& root = s.CreateObject("Initialization");
    UseGameStartup(root.AddComponent<InitializationController>());
    if (c.withGameController) s.CreateObject("Game", &root).AddComponent<GameController>();
    local.Frame(kFrame);

    auto lines = Lines();
    // Guards the index size() - 2 below, which would wrap round to a huge value with fewer than
    // two lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), menuError);
    EXPECT_EQ(lines[lines.size() - 2], "[InitializationController] " + std::string(c.finish));
    if (c.withGameController)
      EXPECT_TRUE(capture.sink().Contains("[GameController] Error: GameFlowStateMachine not found!"));
  }
}

TEST_F(InitializationControllerTest, SecondStartupControllerRemovesItselfAndStartUpRunsOnce) {
  BuildGameScene(scene);
  auto& second = scene.CreateObject("Another").AddComponent<InitializationController>();
  // The Ref reads as empty once the component is gone, where the plain reference `second` would
  // dangle.
  Ref<InitializationController> secondRef = &second;
  RunFrames();

  EXPECT_TRUE(capture.sink().Contains(
      "[InitializationController] Warning: Only one InitializationController is allowed!"));
  EXPECT_FALSE(secondRef);
  // A single finish line and a single pool set-up show that the extra component ran no start-up of
  // its own before it went.
  EXPECT_EQ(LinesMentioning("Initialization finished").size(), 1u);
  EXPECT_EQ(LinesMentioning("PoolController initialization successful!").size(), 1u);
}

// Records the pool controller it sees from inside its engine's frames.
struct PoolProbe final : ComponentOf<PoolProbe> {
  PoolController* seen = nullptr;
  // Instance() takes no engine, so the probe asks while a frame of its own engine is running and
  // keeps the answer for comparison afterwards.
  void Update() override { seen = PoolController::Instance(); }
};

TEST(ControllerInstancesTest, TwoEnginesHoldTheirOwnControllers) {
  ScopedLogCapture capture;
  constexpr float kFrame = 1.0f / 60;
  Engine first{1};
  Scene& firstScene = first.CreateScene("game");
  BuildGameScene(firstScene);
  PoolProbe& firstProbe = firstScene.CreateObject("Probe").AddComponent<PoolProbe>();
  first.Frame(kFrame);
  {
    Engine second{2};
    Scene& secondScene = second.CreateScene("game");
    BuildGameScene(secondScene);
    PoolProbe& secondProbe = secondScene.CreateObject("Probe").AddComponent<PoolProbe>();
    second.Frame(kFrame);
    // Runs the first engine again while both are alive, so its probe reads afresh; an instance
    // shared between engines would show up here as the second engine's controller.
    first.Frame(kFrame);

    // The second start-up set up a controller of its own instead of finding the first's.
    EXPECT_FALSE(capture.sink().Contains("is already Initilized!"));
    ASSERT_NE(firstProbe.seen, nullptr);
    ASSERT_NE(secondProbe.seen, nullptr);
    EXPECT_EQ(firstProbe.seen->gameObject().scene(), &firstScene);
    EXPECT_EQ(secondProbe.seen->gameObject().scene(), &secondScene);
    EXPECT_NE(firstProbe.seen, secondProbe.seen);
  }
  // Ending the second engine leaves the first one's controllers in place; unloading
  // the scene takes them at once.
  EXPECT_EQ(PoolController::Instance(), firstProbe.seen);
  first.UnloadScene(firstScene);
  EXPECT_EQ(PoolController::Instance(), nullptr);
  EXPECT_EQ(InitializationController::Instance(), nullptr);
}

}  // namespace
}  // namespace pg
