#pragma once
// DraggingController: turns the primary pointer into lifts, drags and drops of
// buildings. A press lifts the building under the pointer, holding drags it (the
// building floats fingerOffset pixels above the finger), a release drops it. A
// press and a release in the same frame are both handled: a tap lifts and drops.
// While drag is disabled the pointer lifts nothing; a release still drops what is held.
// It is one of the world's pointer handlers: a press the UI takes (a button, a
// blocker, a dim) never reaches it.
#include <array>
#include <cstdint>

#include "engine/event/event.h"
#include "engine/input/world_pointer.h"
#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "game/core/mono_singleton.h"

namespace pg {

class Building;

class DraggingController final : public MonoSingleton<DraggingController>, public IWorldPointerHandler {
 public:
  // One frame of the world's pointer, in screen pixels (y up).
  using PointerFrame = WorldPointerFrame;

  static constexpr size_t kMaxHits = 10;

  std::array<Ref<Collider2D>, kMaxHits> results;
  Ref<Building> currentDraggable;
  LayerMask draggableLayerMask = kAllLayers;
  float fingerOffset = 50;
  bool disableDrag = false;
  Event<> OnWeaponDragStart;
  Event<> OnWeaponDragStop;

  void ToggleDisableDrag(bool toggle) { disableDrag = toggle; }
  // The frame's pointer handling; the pointer router calls it once per frame.
  void HandlePointer(const PointerFrame& pointer);
  void OnWorldPointer(const WorldPointerFrame& frame) override { HandlePointer(frame); }

 protected:
  void OnInitialized() override {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Press(Vec2 screen);
  void Drag(Vec2 screen);
  void Release();
  Building* PickBuilding(Vec2 world);
  static Vec2 ScreenToWorld(Vec2 screen);
};

}  // namespace pg
