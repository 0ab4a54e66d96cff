/*
 * Raises controls above the dim by giving each an enabled canvas with overridden sorting and an
 * enabled raycaster, and keeps a record of what to put back. Lift and Undo must come in pairs for
 * the same control, because the record is dropped only when its count reaches zero.
 */
#include "game/tutorials/control_lift.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace pg {
namespace {

// Skips disabled components, so one that Undo has switched off but the scene has not yet freed is
// never reused by a Lift in the same frame.
template <class T>
T* FirstEnabled(GameObject& object) {
  std::vector<T*> all;
  object.GetComponents(all);
  for (T* c : all)
    if (c->enabled()) return c;
  return nullptr;
}

}  // namespace

void ControlLift::Lift(GameObject* control) {
  if (!control) return;
  // A repeated lift only counts. Saving the sorting again would record the lifted values as the
  // control's own.
  for (Record& r : records_)
    if (r.control.TryGet() == control) {
      ++r.lifts;
      return;
    }
  Record record;
  record.control = *control;
  Canvas* canvas = FirstEnabled<Canvas>(*control);
  if (canvas) {
    record.overrideSorting = canvas->overrideSorting;
    record.sortingOrder = canvas->sortingOrder;
  } else {
    canvas = &control->AddComponent<Canvas>();
    record.addedCanvas = true;
  }
  if (!FirstEnabled<GraphicRaycaster>(*control)) {
    control->AddComponent<GraphicRaycaster>();
    record.addedRaycaster = true;
  }
  canvas->overrideSorting = true;
  canvas->sortingOrder = kLiftedOrder;
  records_.push_back(record);
}

void ControlLift::Undo(GameObject* control) {
  if (!control) return;
  auto it = std::find_if(records_.begin(), records_.end(),
                         [control](const Record& r) { return r.control.TryGet() == control; });
  if (it == records_.end()) return;
  // Two lifts give a count of 2: the first Undo leaves 1 and stops here, the second reaches 0 and
  // restores.
  if (--it->lifts > 0) return;
  // Copied because erase ends the life of the element the iterator points to.
  const Record record = *it;
  records_.erase(it);
  Scene* scene = control->scene();
  if (record.addedRaycaster)
    if (GraphicRaycaster* raycaster = FirstEnabled<GraphicRaycaster>(*control)) {
      raycaster->SetEnabled(false);  // gone for the pointer now, freed at the frame's end
      if (scene) scene->Destroy(*raycaster);
    }
  Canvas* canvas = FirstEnabled<Canvas>(*control);
  if (!canvas) return;
  if (record.addedCanvas) {
    canvas->SetEnabled(false);
    if (scene) scene->Destroy(*canvas);
    return;
  }
  canvas->overrideSorting = record.overrideSorting;
  canvas->sortingOrder = record.sortingOrder;
}

bool ControlLift::IsLifted(const GameObject* control) const {
  return std::any_of(records_.begin(), records_.end(),
                     [control](const Record& r) { return r.control.TryGet() == control; });
}

}  // namespace pg
