/*
 * Builds the loading screen in code and boots the game. BootGame registers two scenes and loads
 * only Entry, whose builder creates the camera, the backdrop, the progress bar and the texts, then
 * gives the controller pointers to the parts it needs. The whole tree hangs below one root, which
 * stays inactive until those pointers are set.
 */
#include "game/scene/entry_scene.h"

#include "engine/core/scene_loader.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/entry_scene_controller.h"
#include "game/effects/camera_controller.h"
#include "game/scene/game_scene.h"

namespace pg {
namespace {

// The position is relative to the parent, so the parts of the bar move with it. The returned
// reference lets the caller set further fields, as the bar's fill does.
SpriteRenderer& AddSprite(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vec2 at,
                          int order) {
  GameObject& g = scene.CreateObject(name, &parent);
  g.transform().SetLocalPosition({at.x, at.y, 0});
  auto& r = g.AddComponent<SpriteRenderer>();
  r.sprite = sprite;
  r.sortingOrder = order;
  return r;
}

TextRenderer& AddText(Scene& scene, GameObject& parent, const char* name, Vec2 at, float size, Color color) {
  GameObject& g = scene.CreateObject(name, &parent);
  g.transform().SetLocalPosition({at.x, at.y, 0});
  auto& t = g.AddComponent<TextRenderer>();
  t.fontSize = size;
  t.color = color;
  // Above the sprites of this screen, whose orders run from 0 to 21.
  t.sortingOrder = 40;
  return t;
}

}  // namespace

EntrySceneController& BuildEntryScene(Scene& scene) {
  using namespace entry_layout;
  GameObject& root = scene.CreateObject("Entry");
  // Activated again as the last step, so that no component becomes active while its references are
  // still unset.
  root.SetActive(false);

  GameObject& camObj = scene.CreateObject("Main Camera", &root);
  camObj.SetTag("MainCamera");
  auto& cam = camObj.AddComponent<Camera>();
  cam.backgroundColor = {0.08f, 0.24f, 0.43f, 1};
  cam.depth = 10;  // over the game scene's camera while the loading screen fades out
  cam.orthographicSize = CameraController::FitOrthographicSize(
      Screen::kReferenceWidth, Screen::kReferenceHeight, 100, Screen::aspect());

  GameObject& screen = scene.CreateObject("LoadingScreen", &root);
  auto& group = screen.AddComponent<CanvasGroup>();
  AddSprite(scene, screen, "Backdrop", "loading_backdrop", {0, 0}, 0);
  AddSprite(scene, screen, "Logo", "loading_logo", {0, 5.9f}, 10).transform().SetLocalScale({1.3f, 1.3f, 1});

  GameObject& bar = scene.CreateObject("LoadingBar", &screen);
  bar.transform().SetLocalPosition({0, kBarY, 0});
  auto& slider = bar.AddComponent<Slider>();
  AddSprite(scene, bar, "Frame", "loading_bar_frame", {0, 0}, 20);
  auto& fill = AddSprite(scene, bar, "Fill", "loading_bar_fill", {0, kBarFillY}, 21);
  fill.drawMode = SpriteRenderer::DrawMode::Sliced;
  // Sliced drawing keeps the end caps at their size while the middle stretches with the width.
  fill.sliceBorder = {40, 0, 40, 0};
  // As wide as it is high, the same value as minFillWidth below, so the bar starts at its
  // narrowest.
  fill.size = {kBarFillHeight, kBarFillHeight};
  slider.fill = &fill;
  slider.fullWidth = kBarFillWidth;
  slider.minFillWidth = kBarFillHeight;

  auto& percent = AddText(scene, screen, "LoadingText", {0, kBarY - 1.35f}, 72, Color::White());
  percent.text = "0%";
  // Gets no text here; the controller receives it through versionText.
  auto& version = AddText(scene, screen, "VersionText", {0, -13.5f}, 40, Color{1, 1, 1, 0.7f});

  GameObject& controllerObj = scene.CreateObject("EntrySceneController", &root);
  auto& controller = controllerObj.AddComponent<EntrySceneController>();
  controller.canvasGroup = &group;
  controller.loadingSlider = &slider;
  controller.loadingText = &percent;
  controller.versionText = &version;

  root.SetActive(true);
  return controller;
}

Scene& BootGame(SceneLoader& loader, const ContentDatabase* content) {
  // Set before the Entry scene is loaded, so that its start-up code can already read the version.
  Application::SetVersion(PG_VERSION);
  int entry = loader.Register({"Entry", {}, [](Scene& s) { BuildEntryScene(s); }});
  // The lambda copies the pointer and not the content, so the content must still exist when the
  // Game scene is built.
  loader.Register({"Game", {}, [content](Scene& s) { BuildGameScene(s, content); }});
  return *loader.LoadScene(entry);
}

}  // namespace pg
