#pragma once
// UiFixture: a scene with the UI module and a screen canvas, on a screen of the
// reference size unless a test sets another. Objects are made with a RectTransform
// already set; pointer gestures go through a scripted pointer and the real router.
#include <string>

#include "common/scene_fixture.h"
#include "engine/input/pointer.h"
#include "engine/input/scripted_pointer.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"

namespace pg::test {

class UiFixture : public SceneFixture {
 protected:
  UiFixture() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    engine.pointer().SetSource(&script);
    canvasObject.AddComponent<RectTransform>();
    canvas = &canvasObject.AddComponent<Canvas>();
  }
  ~UiFixture() override {
    engine.pointer().SetSource(nullptr);
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  }

  // A point-anchored UI object: its centre at `centre` of its parent's rect
  // (parent's bottom-left origin), `size` canvas units.
  RectTransform& Box(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject& g = scene.CreateObject(name, parent ? parent : &canvasObject);
    RectTransform& r = g.AddComponent<RectTransform>();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(centre);
    return r;
  }
  // The same with an image, hit by the pointer unless told otherwise.
  UiImage& ImageBox(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr,
                    bool raycastTarget = true) {
    UiImage& image = Box(name, centre, size, parent).gameObject().AddComponent<UiImage>();
    image.raycastTarget = raycastTarget;
    return image;
  }
  // The topmost target's name at a screen point, "" for none.
  std::string HitAt(Vec2 screen) {
    std::optional<UiHit> hit = ui.Raycast(screen);
    return hit ? hit->object->name() : "";
  }
  // Canvas units to screen pixels on the fixture's screen canvas.
  Vec2 ToScreen(Vec2 canvasPoint) {
    ui.UpdateLayout();
    return canvasPoint * canvas->scaleFactor();
  }

  ScriptedPointer script;
  UiModule ui{engine.services()};
  GameObject& canvasObject = scene.CreateObject("Canvas");
  Canvas* canvas = nullptr;
};

// Counts the pointer events it gets.
class EventCounter : public ComponentOf<EventCounter>,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  int downs = 0, ups = 0, clicks = 0, enters = 0, exits = 0;
  void OnPointerDown(const PointerEventData&) override { ++downs; }
  void OnPointerUp(const PointerEventData&) override { ++ups; }
  void OnPointerClick(const PointerEventData&) override { ++clicks; }
  void OnPointerEnter(const PointerEventData&) override { ++enters; }
  void OnPointerExit(const PointerEventData&) override { ++exits; }
};

}  // namespace pg::test
