#pragma once
// The UI kit in a real window: the UI module drawn above a plain camera, the
// game's sprites, a screen canvas, and helpers that place kit pieces by canvas
// units (origin bottom-left) and read pixels at canvas points.
#include <cmath>
#include <memory>
#include <string>

#include "common/gl_fixture.h"
#include "engine/object/game_object.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_text.h"
#include "game/ui/background.h"

namespace pg::test {

class UiKitFixture : public GlFixture {
 protected:
  void SetUp() override {
    options.spritesFolder = PG_ASSETS_DIR "/sprites";
    GlFixture::SetUp();
    if (HasFatalFailure()) return;
    ui = std::make_unique<UiModule>(engine->services());
    ui->SetResources(&render->font(), &render->atlas());
    render->AddOverlay(*ui);
    mouse = std::make_unique<WindowPointerConnection>(*window, engine->pointer());
    scene = &engine->CreateScene("ui");
    AddMainCamera(*scene, {0, 0}, 5, kBackdrop);
    canvasObject = &scene->CreateObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas = &canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    mouse.reset();
    if (ui) render->RemoveOverlay(*ui);
    if (scene) engine->UnloadScene(*scene);  // the canvases leave the UI module first
    ui.reset();
    GlFixture::TearDown();
  }

  // A point-anchored object centred at `centre` of its parent, `size` canvas units.
  RectTransform& Box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject& g = scene->CreateObject(name, parent ? parent : canvasObject);
    RectTransform& r = g.AddComponent<RectTransform>();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(centre);
    return r;
  }
  Background& BackgroundBox(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    return Box(name, centre, size, parent).gameObject().AddComponent<Background>();
  }
  UiText& Label(const std::string& text, Vec2 centre, float fontSize, GameObject* parent = nullptr) {
    UiText& label = Box("Label " + text, centre, {1000, fontSize * 1.4f}, parent).gameObject().AddComponent<UiText>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    return label;
  }
  // The window pixel at a canvas point of the screen canvas.
  Vec2 WindowPoint(Vec2 canvasPoint) const {
    const Vec2 s = canvasPoint * canvas->scaleFactor();
    return {s.x, static_cast<float>(Screen::height()) - s.y};
  }
  Rgb PixelAtCanvas(Vec2 canvasPoint) {
    const Vec2 w = WindowPoint(canvasPoint);
    return PixelAt(static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)));
  }
  static Rgb Bytes(Color c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
  }

  static constexpr Color kBackdrop{0.17f, 0.44f, 0.78f, 1};
  std::unique_ptr<UiModule> ui;
  std::unique_ptr<WindowPointerConnection> mouse;
  Scene* scene = nullptr;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace pg::test
