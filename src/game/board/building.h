#pragma once
// Building: base of every piece the player moves on the board (pipes, weapons).
// Lift with OnDragStart, follow the pointer with OnDrag, drop with OnDragEnd; the
// landing (OnDestinationReached) runs 0.15 s into the flight to the cell. Pipes
// and weapons override the four virtual steps and call the base step.
#include <string>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace pg {

struct BuildingDataSO;
class Pipe;

class Building : public Component {
 public:
  // Grab area of a shop offer, and of a bought building.
  static constexpr Vec2 kOfferColliderSize{2.2f, 2.7f};
  static constexpr Vec2 kPlacedColliderSize{1.8f, 1.8f};
  static constexpr int kDraggedSortingOrder = 100;
  // The building's renderers draw as one group: group order times this, plus each
  // renderer's own order inside the group.
  static constexpr int kSortingStride = 100;
  static constexpr float kFlightTime = 0.3f;
  static constexpr float kLandingTime = 0.15f;

  Building() = default;
  ~Building() override = default;

  std::string ID;
  bool isNonInteractable = false;
  bool isForceNoneInteractable = false;
  bool purchased = false;
  bool isHoveringTrash = false;
  const BuildingDataSO* buildingData = nullptr;
  Ref<GameObject> placeParticlesObject;  // authored; its ParticleSystem is found at Init
  Transient<Ref<ParticleSystem>> placeParticles;
  Vec2 dragVelocity;
  float dragDamping = 0.05f;
  Vec3 currentPosition;
  Vec3 targetPosition;
  bool isSwitching = false;
  bool hoverIsAvailable = false;
  int hoverCellIndex = 0;
  int hoverCellIndexCommitTracking = 0;
  int cellIndex = 0;
  int cachedCellIndex = -1;
  int sortingOrder = 0;  // the group's resting draw order (authored)
  Vec2 colliderSize = kOfferColliderSize;
  float maxTiltAngle = 15;
  float tiltSensitivity = 0.5f;
  Transient<Sequence> resetRotationTween;  // a copy flies on its own

  Event<Building*> onDragStart;
  Event<Building*> onDragEnd;
  Event<Building*> onSwitch;

  // The coin price (0 without data).
  int Cost() const;

  virtual void Init();
  // The lift; null when refused (nothing changes then).
  virtual Building* OnDragStart();
  virtual void OnDragEnd();
  virtual void OnDestinationReached();

  // One frame of following the pointer to `pos` (world units).
  void OnDrag(Vec2 pos);
  // Moves this occupant of a swapped cell to `newCellIndex`. False when it refuses
  // to lift; the caller then cancels the swap.
  bool SwitchBuildingToNewPosition(int newCellIndex);
  void OnBuildingForcedPlaced(int index) { cellIndex = cachedCellIndex = index; }
  void ForceToggleIsNonInteractable(bool toggle) { isForceNoneInteractable = toggle; }

  // Stacking: a building that merges onto an equal one (a weapon) overrides these;
  // the board asks only through them.
  virtual bool IsStackable() const { return false; }
  // Whether `incoming` may merge onto this building now.
  virtual bool AcceptsOnStack(const Building&) const { return false; }
  // Merges `incoming`, which removes itself after landing. Answers whether the
  // stack had room for it.
  virtual bool TakeOnStack(Building&) { return false; }
  // Pieces already merged onto this one: each lifts its resting point on the cell.
  virtual int StackHeight() const { return 0; }
  // Pieces this building stands for (its refund counts each).
  virtual int StackedCount() const { return 1; }
  // Shows whether the building being dragged could merge onto this one.
  virtual void ShowStackHint(bool) {}

  // Feed from the filled pipes around a weapon cell: `filled` lists them (empty
  // for none). Buildings that take no feed ignore it.
  virtual void OnFeedChanged(const std::vector<Pipe*>&) {}
  // Whether the feed would make the building act in battle.
  virtual bool IsFed() const { return false; }

 protected:
  void OnDestroy() override;
  void SetColliderSize(Vec2 size);
  void KillTweens();

 private:
  void FlyToTarget();
  void SetSortingOrder(int order);
  void EmitPlaceParticle();

  Transient<std::vector<std::pair<Ref<Renderer>, int>>> groupRenderers_;  // with their own orders
};

}  // namespace pg
