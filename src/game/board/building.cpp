/*
 * Carries one building from lift to landing. OnDragStart frees its cell and clears the hover
 * result, OnDrag asks the board about the cell under the building and stores the answer, and
 * OnDragEnd turns that answer into a new cell or a return home and starts the flight.
 * OnDestinationReached makes the building liftable again and sells it if it was dropped on the
 * trash. A swap runs the occupant through the same lift and drop without a pointer. Within a drag,
 * cellIndex and currentPosition change only in OnDragEnd, so a refused drop can fall back on them.
 */
#include "game/board/building.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/content/building_data.h"
#include "game/core/quaternion_util.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/flow/game_controller.h"
#include "game/progression/currency_controller.h"

namespace pg {
namespace {

// Without a GameController, input counts as blocked.
bool PlayerInputAllowed() {
  GameController* game = GameController::Instance();
  return game && game->allowPlayerInput && !game->IsPlayerInputBlocked();
}

}  // namespace

int Building::Cost() const { return buildingData ? buildingData->cost : 0; }

void Building::Init() {
  currentPosition = targetPosition = transform().position();
  GameObject* particles = placeParticlesObject.get();
  placeParticles = particles ? particles->GetComponent<ParticleSystem>() : nullptr;
  // The renderers' own orders must be read before SetSortingOrder overwrites them with group
  // values. currentPosition comes from the transform, so the building has to stand in its place
  // before Init.
  groupRenderers_.clear();
  for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true))
    groupRenderers_.emplace_back(r, r->sortingOrder);
  SetSortingOrder(sortingOrder);
  SetColliderSize(kOfferColliderSize);
}

// Each order is built from the stored own order, so repeated calls don't add up: own order 3
// becomes 10003 while dragged (100 * 100 + 3) and 3 again at resting order 0.
void Building::SetSortingOrder(int order) {
  for (auto& [renderer, own] : groupRenderers_)
    if (Renderer* r = renderer.TryGet()) r->sortingOrder = order * kSortingStride + own;
}

void Building::EmitPlaceParticle() {
  if (ParticleSystem* p = placeParticles.get()) p->Emit(1);
}

void Building::SetColliderSize(Vec2 size) {
  colliderSize = size;
  // The pointer finds buildings by their box; a template without one gets it here.
  auto* box = GetComponent<BoxCollider2D>();
  if (!box) box = &gameObject().AddComponent<BoxCollider2D>();
  box->SetSize(size);
}

Building* Building::OnDragStart() {
  // Both refusals come before the first change of state. The price is only checked here; the coins
  // are taken when the drop is accepted.
  if (!PlayerInputAllowed() || isNonInteractable || isForceNoneInteractable) return nullptr;
  if (!purchased) {
    CurrencyController* bank = CurrencyController::Instance();
    if (!bank || !bank->HasEnough(Cost(), CurrencyType::Coin)) return nullptr;
  }
  // A building can be lifted again from 0.15 s on, while its flight runs to 0.3 s; the rest of
  // that flight would pull against the pointer.
  KillTweens();
  SetSortingOrder(kDraggedSortingOrder);
  // A drop may follow in the same frame, before any hover ran: start from "nowhere"
  // so such a tap lands the building back where it rests.
  hoverIsAvailable = false;
  isSwitching = false;
  hoverCellIndex = hoverCellIndexCommitTracking = -1;
  if (BoardController* board = BoardController::Instance()) board->OnBuildingRemoved(cellIndex);
  onDragStart.Raise(this);
  Vibrations::VibrateTiny();
  return this;
}

void Building::OnDrag(Vec2 pos) {
  Transform& t = transform();
  Vec3 p = t.position();
  float dt = GameTime().deltaTime();
  // A frame without elapsed time leaves the position and dragVelocity as they were.
  if (dt > 0) {
    p.x = QuaternionUtil::SmoothDampFloat(p.x, pos.x, dragVelocity.x, dragDamping, dt);
    p.y = QuaternionUtil::SmoothDampFloat(p.y, pos.y, dragVelocity.y, dragDamping, dt);
  }
  p.z = 0;
  t.SetPosition(p);

  resetRotationTween.Kill();
  // The tilt follows horizontal speed: 20 units per second gives 10 degrees with the default
  // values, and 40 would give 20 but is held at 15.
  float tilt = math::Clamp(dragVelocity.x * tiltSensitivity, -maxTiltAngle, maxTiltAngle);
  t.SetEulerAngles({0, 0, tilt});

  BoardController* board = BoardController::Instance();
  if (!board) return;
  int index = -1;
  int commit = -1;
  bool switching = false;
  hoverIsAvailable = board->UpdateCellAvailable(this, p.xy(), index, commit, switching);
  hoverCellIndex = index;
  hoverCellIndexCommitTracking = commit;
  isSwitching = switching;

  // A refused hover aims back at currentPosition, so OnDragEnd can fly to targetPosition in either
  // case.
  BoardCellData* cell = hoverIsAvailable ? board->GetCellData(hoverCellIndex) : nullptr;
  if (cell)
    targetPosition = Vec3(isSwitching ? cell->SimplePosition() : cell->Position(), 0);
  else
    targetPosition = currentPosition;
  targetPosition.z = 0;
}

void Building::OnDragEnd() {
  BoardController* board = BoardController::Instance();
  if (hoverIsAvailable) {
    bool swapRefused = false;
    if (isSwitching) {
      isSwitching = false;
      BoardCellData* target = board ? board->GetCellData(hoverCellIndex) : nullptr;
      // The occupant is sent to cellIndex, which still names the cell this building was lifted
      // from. The assignment to hoverCellIndex must therefore stay below: in a swap from 3 to 7
      // the occupant gets 3 first, then this building takes 7.
      pg::Building* occupant = target ? target->Building() : nullptr;
      // An occupant that will not lift cancels the swap: this building must not land
      // on it (that would merge unequal weapons or share one cell).
      if (occupant && occupant != this && !occupant->SwitchBuildingToNewPosition(cellIndex))
        swapRefused = true;
      else
        onSwitch.Raise(this);
    }
    if (swapRefused) {
      hoverIsAvailable = false;
      targetPosition = currentPosition;
    } else {
      cellIndex = hoverCellIndex;
      // The first accepted drop buys an offer; purchased is set at once, so later drops skip the
      // payment.
      if (!purchased) {
        purchased = true;
        if (BuildingShopController* shop = BuildingShopController::Instance())
          shop->OnBuildingPurchased(this);
        SetColliderSize(kPlacedColliderSize);
      }
    }
  }
  // The cell is taken from the drop on, so a second drop there during the flight
  // is refused.
  if (board)
    if (BoardCellData* landing = board->GetCellData(cellIndex)) landing->Reserve(this);

  // Until the landing clears this flag the building can be neither lifted nor swapped away.
  isNonInteractable = true;
  FlyToTarget();
  // The target becomes home already at take-off, so the next refused drop returns here.
  currentPosition = targetPosition;
  if (board) board->ResetAllCellAvailable();
}

void Building::FlyToTarget() {
  KillTweens();
  Ref<Building> self(this);
  // Half way through its time an OutQuint move has covered about 97% of the distance (1 - 0.5^5),
  // so the landing at 0.15 s already looks like contact.
  resetRotationTween =
      tween::MakeSequence()
          .Append(tween::Move(transform(), targetPosition, kFlightTime).SetEase(Ease::OutQuint))
          .Join(tween::Rotate(transform(), Vec3{0, 0, 0}, kFlightTime).SetEase(Ease::OutQuint))
          .InsertCallback(kLandingTime,
                          [self] {
                            if (self) self->OnDestinationReached();
                          })
          .SetLink(gameObject());
}

void Building::OnDestinationReached() {
  Vibrations::VibrateTiny();
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound("sfx_place", 0.8f, -1, -1);
  EmitPlaceParticle();
  isNonInteractable = false;
  SetSortingOrder(sortingOrder);
  if (isHoveringTrash)
    if (BuildingShopController* shop = BuildingShopController::Instance()) shop->SellBuilding(this);
  onDragEnd.Raise(this);
}

bool Building::SwitchBuildingToNewPosition(int newCellIndex) {
  if (!OnDragStart()) return false;
  // OnDragStart has just reset the hover fields to nowhere, so the accepted drop is written after
  // it; OnDragEnd then handles it like a drop by the player.
  hoverCellIndex = hoverCellIndexCommitTracking = newCellIndex;
  hoverIsAvailable = true;
  BoardController* board = BoardController::Instance();
  BoardCellData* cell = board ? board->GetCellData(newCellIndex) : nullptr;
  targetPosition = cell ? Vec3(cell->Position(), 0) : currentPosition;
  isSwitching = false;
  OnDragEnd();
  return true;
}

void Building::KillTweens() {
  tween::Kill(transform());
  resetRotationTween.Kill();
}

void Building::OnDestroy() { KillTweens(); }

}  // namespace pg
