/*
 * Runs the liquid, the weapon cells and the propeller of one pipe. LiquidFill moves the state from
 * Empty to Filling and OnLiquidFilled to Filled, while ResetLiquid returns it to Empty from any
 * state. The fill tween writes currentFill and passes it to both liquid renderers through
 * SetLiquidWeight. A weapon pipe marks its cells when the fill starts and unmarks them on reset,
 * both times through cachedCellIndex, the cell recorded at its last landing.
 */
#include "game/board/pipe.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/board/board_controller.h"
#include "game/board/liquid_emitter.h"
#include "game/board/piston_logic.h"

namespace pg {

std::vector<Enums::Location> Pipe::ClosedSides() const {
  return Enums::GetRemainingLocations(pipeEdgeLocations);
}

bool Pipe::EdgeLocationsIncludes(Enums::Location location) const {
  return std::find(pipeEdgeLocations.begin(), pipeEdgeLocations.end(), location) != pipeEdgeLocations.end();
}

void Pipe::Init() {
  Building::Init();
  // The order matters: ResetLiquid writes through the renderers bound here, and InitComponents may
  // start the source's fill, which a later reset would kill.
  BindLiquidMaterials();
  ResetLiquid();
  InitComponents();
}

void Pipe::BindLiquidMaterials() {
  GameObject* liquid = liquidObject.get();
  GameObject* particles = liquidParticleObject.get();
  liquidMeshRenderer = liquid ? liquid->GetComponent<Renderer>() : nullptr;
  liquidParticleMeshRenderer = particles ? particles->GetComponent<Renderer>() : nullptr;
  // material() hands each renderer a copy of its own on first use.
  if (Renderer* r = liquidMeshRenderer.get()) r->material();
  if (Renderer* r = liquidParticleMeshRenderer.get()) r->material();
}

void Pipe::SetLiquidWeight(float weight, float offset) {
  if (Renderer* r = liquidMeshRenderer.get()) r->material().SetFloat(kWeightProperty, weight);
  if (Renderer* r = liquidParticleMeshRenderer.get()) {
    r->material().SetFloat(kWeightProperty, weight);
    r->material().SetFloat(kOffsetProperty, offset);
  }
}

void Pipe::SetParticleGlobalTime(float time) {
  if (Renderer* r = liquidParticleMeshRenderer.get()) r->material().SetFloat(kGlobalTimeProperty, time);
}

void Pipe::InitComponents() {
  // An ID containing "_Init" marks the source pipe, which is made non-interactable. Its emitter's
  // Init starts the first fill at once.
  if (ID.find("_Init") != std::string::npos) {
    isNonInteractable = true;
    SetColliderSize(kPlacedColliderSize);
    if (auto* emitter = GetComponent<LiquidEmitter>()) emitter->Init();
  }
  if (IsWeaponPipe()) {
    pistonLogic = GetComponentInChildren<PistonLogic>(true);
    if (PistonLogic* pistons = pistonLogic.get()) pistons->Init();
  }
}

Building* Pipe::OnDragStart() {
  // A null result means the lift was refused, so the pipe keeps its liquid and its weapon cells.
  if (!Building::OnDragStart()) return nullptr;
  ResetLiquid();
  BoardController* board = BoardController::Instance();
  if (!board) return this;
  if (IsWeaponPipe() && cachedCellIndex != -1)
    board->UnSetWeaponCellData(cachedCellIndex, this, ClosedSides());
  board->UpdateAllWeaponPipes();
  board->InvokeBuildingInteractionAftermath();
  return this;
}

void Pipe::OnDragEnd() { Building::OnDragEnd(); }

void Pipe::OnDestinationReached() {
  BoardController* board = BoardController::Instance();
  if (board && cellIndex != -1) {
    // Recorded before the aftermath runs, so that later fills and resets mark and unmark the cells
    // around this landing place.
    cachedCellIndex = cellIndex;
    board->OnBuildingPlaced(this, cellIndex);
  }
  if (board) board->InvokeBuildingInteractionAftermath();
  Building::OnDestinationReached();
}

void Pipe::AdjustLiquidFlow(Enums::Location entryLocation) {
  bool throughFirst = !pipeEdgeLocations.empty() && pipeEdgeLocations[0] == entryLocation;
  // Mirroring alone reverses a straight pipe. On a bent one the mirror moves the left end to the
  // right, and the quarter turn then brings it to the top while the top end goes to the left, so
  // the two ends swap places.
  bool bent = ID.find("Round") != std::string::npos;
  for (GameObject* liquid : {liquidObject.get(), liquidParticleObject.get()}) {
    if (!liquid) continue;
    Transform& t = liquid->transform();
    if (throughFirst) {
      t.SetLocalScale({1, 1, 1});
      t.SetLocalRotation(Quat::Identity());
    } else {
      // Entered through the other end: mirror the flow; a bent pipe also turns it.
      if (bent) t.SetLocalRotation(Quat::FromZ(90));
      t.SetLocalScale({-1, 1, 1});
    }
  }
}

Tween Pipe::LiquidFill(float duration, float offset) {
  // The guard keeps a second call from restarting a fill or marking the cells twice.
  if (liquidState != LiquidState::Empty) return {};
  liquidState = LiquidState::Filling;
  StopFilling();
  if (IsWeaponPipe())
    if (BoardController* board = BoardController::Instance())
      board->SetWeaponCellData(cachedCellIndex, ClosedSides());
  Ref<Pipe> self(this);
  // The tween reads its start from currentFill, which is 0 after a reset. With a duration of 1
  // second the weight is 0.25 after a quarter of a second. The state stays Filling until the
  // caller's completion step calls OnLiquidFilled.
  fillTween = tween::To<float>([self] { return self ? self->currentFill : 0.0f; },
                               [self, offset](float v) {
                                 if (!self) return;
                                 self->currentFill = v;
                                 self->SetLiquidWeight(v, offset);
                               },
                               1.0f, duration)
                  .SetEase(Ease::Linear)
                  .SetTarget(*this)
                  .SetLink(gameObject());
  return fillTween;
}

void Pipe::OnLiquidFilled() {
  liquidState = LiquidState::Filled;
  if (!IsWeaponPipe()) return;
  StartSpin();
  if (BoardController* board = BoardController::Instance()) board->UpdateAllWeaponPipes();
}

void Pipe::ResetLiquid() {
  liquidState = LiquidState::Empty;
  // Stopping the tween comes before the zero weight is written, otherwise its next step would
  // paint the old level back.
  StopFilling();
  currentFill = 0;
  SetLiquidWeight(0, 0);
  if (!IsWeaponPipe()) return;
  if (cachedCellIndex != -1)
    if (BoardController* board = BoardController::Instance())
      board->UnSetWeaponCellData(cachedCellIndex, this, ClosedSides());
  StopSpin();
}

void Pipe::StopFilling() {
  fillTween.Kill();
  fillTween = Tween();
}

// Spinning up takes half as long as slowing down: 1 second against 2 with the default time.
void Pipe::StartSpin() { TweenPropellerSpeed(propellerSpeed, propellerAccelerationTime * 0.5f); }

void Pipe::StopSpin() { TweenPropellerSpeed(0, propellerAccelerationTime); }

void Pipe::TweenPropellerSpeed(float to, float duration) {
  // Two live tweens would both write currentSpeed. The new one starts from the present speed, so a
  // propeller stopped at 400 slows down from 400 without a jump.
  propellerTween.Kill();
  Ref<Pipe> self(this);
  propellerTween = tween::To<float>([self] { return self ? self->currentSpeed : 0.0f; },
                                    [self](float v) {
                                      if (self) self->currentSpeed = v;
                                    },
                                    to, duration)
                       .SetEase(Ease::InOutSine)
                       .SetLink(gameObject());
}

void Pipe::Update() {
  if (!IsWeaponPipe()) return;
  if (GameObject* propeller = propellerObject.get()) {
    // The speed is in degrees per second; 1000 turns the propeller by 16 degrees in a frame of
    // 0.016 seconds.
    Transform& t = propeller->transform();
    // Clockwise as the camera sees it.
    t.SetLocalRotation(t.localRotation() * Quat::FromZ(-currentSpeed * GameTime().deltaTime()));
  }
}

}  // namespace pg
