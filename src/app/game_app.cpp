#include "app/game_app.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/real_time_pacer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/input/pointer.h"
#include "engine/log/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/publisher_sdk.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/platform/window_pointer.h"
#include "engine/render/camera_screen_mapping.h"
#include "engine/render/render_module.h"
#include "engine/ui/ui_module.h"
#include "game/content/assets_folder.h"
#include "game/content/content_loader.h"
#include "game/flow/debug_shortcuts.h"
#include "game/flow/game_controller.h"
#include "game/scene/entry_scene.h"
#include "game/scene/game_scene.h"
#include "sim/autoplay_run.h"

namespace pg {
namespace {

volatile std::sig_atomic_t gStopRequested = 0;
void OnStopSignal(int) { gStopRequested = 1; }

// Turns SIGTERM/SIGINT into the engine's quit request at the start of a frame.
class StopSignalModule final : public EngineModule {
 public:
  explicit StopSignalModule(Engine& engine) : engine_(engine) {}
  void OnInput() override {
    if (gStopRequested) engine_.RequestQuit();
  }

 private:
  Engine& engine_;
};

// The --debug mode: turns the game controller's debug operations on once it is
// set up, and runs the one bound to each key pressed in the window.
class DebugModeModule final : public EngineModule {
 public:
  void OnUpdate() override {
    if (GameController::IsInitialized()) GameController::Instance()->debugOperationsEnabled = true;
  }
  void Listen(Window& window) {
    keys_ = ScopedSubscription(window.onKey, [](const WindowKeyEvent& key) {
      const std::optional<DebugOperation> operation = DebugOperationForKey(key.keyName);
      if (operation && GameController::IsInitialized()) RunDebugOperation(*GameController::Instance(), *operation);
    });
  }

 private:
  ScopedSubscription keys_;
};

// Every authored asset, loaded once; a bad file is reported and left out.
std::unique_ptr<ContentDatabase> LoadGameContent(const std::filesystem::path& assets) {
  ContentLoadResult result = LoadContent(assets);
  for (const ContentError& error : result.errors) log::Error(std::string("Content: ") + error.what());
  return std::move(result.content);
}

// The autoplay player's battles on the game scene, built at once (no loading
// screen); frames run as fast as the engine's modules let them.
int RunAutoplayBattles(Engine& engine, const AppOptions& options, const ContentDatabase& content,
                       std::function<void()> atEnd = {}) {
  AutoplayOptions autoplay;
  autoplay.atEnd = std::move(atEnd);
  autoplay.battles = options.levels;
  if (options.frames) autoplay.frameBudget = *options.frames;
  return RunAutoplay(engine, content, autoplay, std::cout).stuck ? 1 : 0;
}

// Headless: no window, no loading screen; the game scene starts at once.
int RunHeadless(Engine& engine, const AppOptions& options, const ContentDatabase& content) {
  engine.services().Get<AudioSystem>().UseSilentBackend("headless run");
  if (options.autoplay) return RunAutoplayBattles(engine, options, content);
  BuildGameScene(engine.CreateScene("Game"), &content);
  RunFrameLoop(engine, {options.frames.value_or(0), true});
  return 0;
}

int RunWindowed(Engine& engine, const AppOptions& options, const ContentDatabase& content,
                const std::filesystem::path& assets, DebugModeModule* debugMode) {
  const bool offscreen = !options.screenshot.empty();
  WindowOptions windowOptions;
  windowOptions.hidden = offscreen;
  if (offscreen) windowOptions.width = 540, windowOptions.height = 1174;
  std::string error;
  std::unique_ptr<Window> window = Window::Create(windowOptions, &error);
  if (!window) {
    log::Error("Cannot open the game window: " + error);
    return 1;
  }
  RenderOptions renderOptions;
  renderOptions.spritesFolder = (assets / "sprites").string();
  std::unique_ptr<RenderModule> render = RenderModule::Create(engine, *window, renderOptions, &error);
  if (!render) {
    log::Error("Cannot start the renderer: " + error);
    return 1;
  }
  engine.services().Get<AudioSystem>().OpenDevice();  // before any scene loads its clips
  SceneLoader loader(engine);
  PublisherSdk sdk;
  engine.AddModuleFirst(*window);
  engine.AddModule(loader);
  engine.AddModule(sdk);
  engine.AddModule(*render);
  UiModule& ui = engine.services().Get<UiModule>();
  ui.SetResources(&render->font(), &render->atlas());
  render->AddOverlay(ui);
  if (debugMode) debugMode->Listen(*window);  // F5's speed-up works while autoplay is watched too

  int result = 0;
  auto screenshot = [&] {
    if (offscreen && !render->SaveScreenshot(options.screenshot, &error)) {
      log::Error("Cannot write the screenshot: " + error);
      result = 1;
    }
  };
  if (options.autoplay) {
    // The player owns the pointer, so the mouse stays out; in a window a person
    // sees, the frames keep the game's own pace. The screenshot is of the last
    // frame, before the battles' scene goes.
    RealTimePacer pacer(std::chrono::nanoseconds(1'000'000'000 / 60));
    if (!offscreen) engine.AddModule(pacer);
    const int played = RunAutoplayBattles(engine, options, content, screenshot);
    if (!offscreen) engine.RemoveModule(pacer);
    result = std::max(result, played);
  } else {
    WindowPointerConnection mouse(*window, engine.pointer());
    BootGame(loader, &content);
    RunFrameLoop(engine, {options.frames.value_or(0), offscreen});
    screenshot();
  }
  engine.NotifyPause(true);  // flush saves while every module still exists
  render->RemoveOverlay(ui);
  engine.RemoveModule(*render);
  engine.RemoveModule(sdk);
  engine.RemoveModule(loader);
  engine.RemoveModule(*window);
  return result;
}

}  // namespace

int RunGame(const AppOptions& options) {
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
  if (!options.dataDir.empty()) platform::SetDataFolderOverride(options.dataDir);

  std::string why;
  const std::filesystem::path assets = FindAssetsFolder(&why);
  if (assets.empty()) {
    log::Error("Cannot find the game's assets: " + why);
    return 1;
  }
  std::unique_ptr<ContentDatabase> content = LoadGameContent(assets);  // outlives the engine's scenes
  Engine engine(options.seed);
  StopSignalModule stopSignal(engine);
  engine.AddModuleFirst(stopSignal);
  MainCameraScreenMapping cameraMapping;
  engine.pointer().SetScreenToWorld(&cameraMapping);
  UiModule ui(engine.services());  // before any scene: canvases find it when enabled

  DebugModeModule debugModule;
  DebugModeModule* debugMode = options.debug ? &debugModule : nullptr;
  if (debugMode) engine.AddModule(*debugMode);
  int result = options.headless ? RunHeadless(engine, options, *content)
                                : RunWindowed(engine, options, *content, assets, debugMode);
  if (debugMode) engine.RemoveModule(*debugMode);
  // Quitting counts as going to the background: savers flush now.
  engine.NotifyPause(true);
  engine.pointer().SetScreenToWorld(nullptr);
  engine.RemoveModule(stopSignal);
  return result;
}

}  // namespace pg
