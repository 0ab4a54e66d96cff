#include "game/board/dragging_controller.h"

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/physics_world.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"

namespace pg {

void DraggingController::OnEnable() {
  MonoSingleton::OnEnable();
  if (Engine::HasCurrent())
    if (PointerRouter* router = Engine::Current().services().Find<PointerRouter>()) router->AddWorldHandler(*this);
}

void DraggingController::OnDisable() {
  if (Engine::HasCurrent())
    if (PointerRouter* router = Engine::Current().services().Find<PointerRouter>())
      router->RemoveWorldHandler(*this);
}

Vec2 DraggingController::ScreenToWorld(Vec2 screen) {
  return Engine::Current().pointer().ScreenToWorld(screen);
}

Building* DraggingController::PickBuilding(Vec2 world) {
  const int hits = Engine::Current().physics().OverlapPoint(world, results, draggableLayerMask);
  Building* found = nullptr;
  for (int i = 0; i < hits && !found; ++i)
    if (Collider2D* c = results[static_cast<size_t>(i)].get()) found = c->GetComponent<Building>();
  for (Ref<Collider2D>& r : results) r.reset();
  return found;
}

void DraggingController::HandlePointer(const PointerFrame& pointer) {
  if (disableDrag) {
    // No new lifts, but a building lifted before the switch still lands when let
    // go: left held it would float over an empty cell until the next press.
    if (pointer.released && currentDraggable) Release();
    return;
  }
  if (pointer.releasedFirst) {
    // Up, then down again: the held building drops before the next lift.
    if (currentDraggable) Release();
    Press(pointer.screenPosition);
    return;
  }
  if (pointer.pressed)
    Press(pointer.screenPosition);
  else if (pointer.held && currentDraggable)
    Drag(pointer.screenPosition);
  // Not chained to the press: a tap whose press and release fall in one frame
  // would otherwise leave the building held and its cell empty.
  if (pointer.released && currentDraggable) Release();
}

void DraggingController::Press(Vec2 screen) {
  Building* hit = PickBuilding(ScreenToWorld(screen));
  if (!hit) return;
  currentDraggable = hit->OnDragStart();
  if (Building* b = currentDraggable.get(); b && b->IsStackable()) OnWeaponDragStart.Raise();
  if (BoardController* board = BoardController::Instance()) board->activeDraggableBuilding = currentDraggable;
}

void DraggingController::Drag(Vec2 screen) {
  if (Building* held = currentDraggable.TryGet())
    held->OnDrag(ScreenToWorld({screen.x, screen.y + fingerOffset}));
}

void DraggingController::Release() {
  Building* held = currentDraggable.TryGet();
  if (!held) return;
  held->OnDragEnd();
  if (held && held->IsStackable()) OnWeaponDragStop.Raise();
  currentDraggable.reset();
  if (BoardController* board = BoardController::Instance()) board->activeDraggableBuilding.reset();
}

}  // namespace pg
