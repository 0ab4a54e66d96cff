/*
 * Turns piston strikes into charge and charge into shots. A feed report matches the pipes to their
 * facing pistons and starts a routine that strikes them in turn; each strike that peaks adds
 * charge and animates the fill. Once the last fill animation ends the weapon is Charged, or
 * dry-fires and starts over during building setup. RequestFire acts only on a Charged weapon, and
 * Fire leaves it in Firing until ResetCharge begins the next cycle. The charging flag,
 * chargeProgress and currentState are shared by all these steps and must change together.
 */
#include "game/weapons/shooter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/board/board_cell_data.h"
#include "game/board/pipe.h"
#include "game/content/building_data.h"
#include "game/core/quaternion_util.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_flow_queries.h"
#include "game/weapons/squisher.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

constexpr const char* kShootSound = "sfx_shoot";
constexpr float kShootPitch = 1.4f;
constexpr float kShotVolume = 0.5f;
constexpr float kDryShotVolume = 0.3f;

float BottomMaskHeight(const Weapon* owner) {
  return owner ? static_cast<float>(owner->stackedWeapons) * BoardCellData::kStackStep : 0;
}

}  // namespace

// Looks the piston up by index at each call, so no pointer into the vector is kept; null once the
// logic is gone or the index is out of range.
PistonLogic::Piston* Shooter::AttachedPiston::get() const {
  PistonLogic* l = logic.TryGet();
  if (!l || index < 0 || index >= static_cast<int>(l->pistons.size())) return nullptr;
  return &l->pistons[static_cast<size_t>(index)];
}

void Shooter::Init(const WeaponDataSO* data, Renderer* fillRenderer, Weapon* owner,
                   ParticleSystem* shootParticle) {
  weaponData = data;
  weapon = owner;
  weaponFillRenderer_ = fillRenderer;
  shootParticle_ = shootParticle;
  // An idle weapon shows a full fill although it holds no charge.
  SetFill(1);
  currentState = State::Idle;
  OnIntialized();
}

void Shooter::OnIntialized() { squisher_ = gameObject().GetComponentInChildren<Squisher>(true); }

bool Shooter::InBuildingSetup() const { return GameFlowIsIn<IBuildingSetup>(); }

// ---- feed and pistons ----

void Shooter::SetNumberOfAttachedPipes(int num, const std::vector<Pipe*>* attachedPipes) {
  numberOfAttachedPipes = num;
  cachedAttachedPipes.clear();
  if (attachedPipes)
    for (Pipe* p : *attachedPipes) cachedAttachedPipes.emplace_back(p);

  // With no pipes the pistons go back and the ring stops, but the charge and the state stay as
  // they are.
  if (!attachedPipes || attachedPipes->empty()) {
    for (const AttachedPiston& p : attachedPistons) RetractPiston(p);
    attachedPistons.clear();
    EndPistonRing();
    return;
  }

  const Vec3 here = transform().position();
  const float mask = BottomMaskHeight(weapon.TryGet());
  std::vector<AttachedPiston> keep;
  for (Pipe* pipe : *attachedPipes) {
    PistonLogic* logic = pipe ? pipe->pistonLogic.TryGet() : nullptr;
    PistonLogic::Piston* facing = logic ? logic->GetCorrectPiston(here) : nullptr;
    // A pipe without a piston facing this weapon adds nothing, so there can be fewer attached
    // pistons than pipes.
    if (!facing) continue;
    AttachedPiston found{logic, static_cast<int>(facing - logic->pistons.data())};
    keep.push_back(found);
    // A piston that is already out is not sent out again when the same feed is reported twice.
    if (std::find(attachedPistons.begin(), attachedPistons.end(), found) == attachedPistons.end()) {
      attachedPistons.push_back(found);
      logic->AnimatePiston(facing, kPistonTravel, mask, kPistonMoveTime, Ease::OutQuad);
    }
  }
  // Walks backwards, so erasing an entry does not shift those still to be visited.
  for (size_t i = attachedPistons.size(); i-- > 0;) {
    if (std::find(keep.begin(), keep.end(), attachedPistons[i]) != keep.end()) continue;
    RetractPiston(attachedPistons[i]);
    attachedPistons.erase(attachedPistons.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (attachedPistons.empty())
    EndPistonRing();
  else
    BeginPistonRing();

  if (num == 0) return;
  // A full charge survives a repeated feed report: dropping it to Charging would
  // leave a weapon that no longer adds charge waiting for a full check that never
  // comes. A shot under way ends its own cycle.
  if (currentState == State::Firing) return;
  // Progress 1 alone is not enough: charging must have been switched off by a strike. While the
  // last fill still animates the state stays Charging, and OnFillFinished settles it.
  const bool full = !charging && chargeProgress >= 1;
  currentState = full && !fillTween_.IsActive() ? State::Charged : State::Charging;
}

void Shooter::RetractPiston(const AttachedPiston& p) {
  if (PistonLogic::Piston* piston = p.get())
    p.logic->AnimatePiston(piston, 0, -1, kPistonMoveTime, Ease::OutQuad);
}

// Passes the present stack height on to the bottom pistons; pistons at other sides are left alone.
void Shooter::NotifyPistonBottomCheck() {
  if (cachedAttachedPipes.empty()) return;
  const float height = BottomMaskHeight(weapon.TryGet());
  for (const Ref<Pipe>& p : cachedAttachedPipes) {
    Pipe* pipe = p.TryGet();
    PistonLogic* pistons = pipe ? pipe->pistonLogic.TryGet() : nullptr;
    if (!pistons) continue;
    PistonLogic::Piston* facing = pistons->GetCorrectPiston(transform().position());
    if (facing && facing->location == Enums::Location::Bottom) pistons->RecalculateBottom(height);
  }
}

// ---- the piston ring ----

float Shooter::CurrentOffset() const {
  const size_t n = attachedPistons.size();
  // Spreads the strikes evenly: at 0.6 s and 3 pistons one strikes every 0.2 s, and each piston
  // once per 0.6 s. None or one gives the whole duration, so there is no division by zero.
  return n >= 2 ? pistonAnimDuration / static_cast<float>(n) : pistonAnimDuration;
}

bool Shooter::IsRingRunning() const { return Engine::Current().routines().IsRunning(ring_); }

void Shooter::BeginPistonRing() {
  // A running ring keeps its place; starting it again at each feed report would restart the order
  // and switch charging back on for a full weapon.
  if (IsRingRunning()) return;
  // Progress is kept. If it was already 1, one more strike is needed to complete the charge again.
  charging = true;
  nextIndex = 0;
  ring_ = StartRoutine(*this, PistonRingLoop());
}

void Shooter::EndPistonRing() {
  if (ring_) StopRoutine(ring_);
  ring_ = RoutineHandle{};
  // Ends the tweens targeted at this shooter, the fill among them. Piston strokes are targeted at
  // their rods and run on, which is why OnPistonPeak checks that the piston is still attached.
  tween::Kill(*this);
}

Routine Shooter::PistonRingLoop() {
  for (;;) {
    if (attachedPistons.empty()) {
      // The wait is needed: without it an empty list would spin here for ever.
      co_await NextFrame();
      continue;
    }
    const int n = static_cast<int>(attachedPistons.size());
    // Pistons may have gone since the index was stored: index 3 with 2 pistons left strikes number
    // 1.
    FireSinglePiston(attachedPistons[static_cast<size_t>(nextIndex % n)]);
    nextIndex = (nextIndex + 1) % n;
    // Worked out anew after each strike, so the rhythm follows pistons as they come and go.
    co_await WaitSeconds(CurrentOffset());
  }
}

void Shooter::FireSinglePiston(const AttachedPiston& p) {
  PistonLogic::Piston* piston = p.get();
  GameObject* rod = piston ? piston->piston.TryGet() : nullptr;
  if (!rod) return;
  Transform& t = rod->transform();
  // Ends an unfinished stroke of this rod, so two sequences never move it at once.
  tween::Kill(t);
  const Vec2 range = piston->pistonMinMaxLocation;
  // The shooter or the rod may be destroyed before the peak, so the callback holds references it
  // can test, not bare pointers.
  Ref<Shooter> self(this);
  Ref<GameObject> rodRef(rod);
  tween::MakeSequence()
      .SetTarget(t)
      .Append(tween::LocalMoveY(t, range.y, pistonAnimDuration).SetEase(Ease::Linear))
      .AppendCallback([self, rodRef, range, p] {
        // There is no return stroke: the rod jumps from its far end straight back to its near one.
        if (GameObject* r = rodRef.TryGet()) r->transform().SetLocalPosition({0, range.x, 0});
        if (Shooter* s = self.TryGet()) s->OnPistonPeak(p);
      });
}

void Shooter::OnPistonPeak(const AttachedPiston& struck) {
  // A strike still under way when its piston was detached (a pipe removed, the
  // weapon lifted) reaches its peak all the same; it does not count, and with
  // nothing attached there would be no strike rate to charge by.
  const bool attached =
      std::find(attachedPistons.begin(), attachedPistons.end(), struck) != attachedPistons.end();
  const PistonLogic::Piston* piston = struck.get();
  if (!attached || !piston || !weaponData) return;
  const Enums::Location location = piston->location;
  // A full weapon takes no more charge; during building setup a further strike dry-fires it, which
  // starts a new cycle.
  if (!charging) {
    if (InBuildingSetup()) DryFire();
    return;
  }
  const float n = static_cast<float>(attachedPistons.size());
  const float rate = GetAttackSpeed();
  // n / pistonAnimDuration is the number of strikes per second, so the charge fills at the attack
  // speed. With 4 pistons, 0.5 s and a rate of 2, there are 8 strikes a second adding 0.25 each:
  // full after 4 strikes, or 0.5 s. The attached check above ensures n is at least 1.
  chargeProgress = std::clamp(chargeProgress + rate / (n / pistonAnimDuration), 0.0f, 1.0f);
  AnimateFill(chargeProgress, pistonAnimDuration * 0.25f, true);
  Squash(location);
  if (chargeProgress >= 1) {
    chargeProgress = 1;
    // Stops further strikes from adding charge or replacing the last fill animation, whose end
    // decides what happens next.
    charging = false;
  }
}

void Shooter::Squash(Enums::Location location) {
  Squisher* s = squisher_.TryGet();
  if (!s) return;
  switch (location) {
    case Enums::Location::Bottom:
      s->HitDown();
      break;
    case Enums::Location::Left:
      s->HitLeft();
      break;
    case Enums::Location::Top:
      s->HitUp();
      break;
    case Enums::Location::Right:
      s->HitRight();
      break;
  }
}

// The rate depends on how many pistons are attached; without weapon data it is 0 and strikes add
// nothing.
float Shooter::GetAttackSpeed() const {
  return weaponData ? weaponData->GetAttackSpeed(static_cast<int>(attachedPistons.size())) : 0;
}

// ---- fill and charge states ----

float Shooter::FillShown() const {
  Renderer* r = weaponFillRenderer_.TryGet();
  return r ? r->material().GetFloat(kFillProperty, 1) : 1;
}

void Shooter::SetFill(float value) {
  if (Renderer* r = weaponFillRenderer_.TryGet()) r->material().SetFloat(kFillProperty, value);
}

void Shooter::AnimateFill(float target, float dur, bool checkFullWhenDone) {
  // Each strike replaces the fill still running; the new one starts from the value shown, so the
  // display does not jump.
  fillTween_.Kill();
  Ref<Shooter> self(this);
  fillTween_ = tween::To<float>([self] { return self ? self->FillShown() : 0.0f; },
                                [self](float v) {
                                  if (Shooter* s = self.TryGet()) s->SetFill(v);
                                },
                                target, dur)
                   .SetEase(Ease::OutCubic)
                   .SetTarget(*this);
  if (checkFullWhenDone)
    fillTween_.OnComplete([self] {
      if (Shooter* s = self.TryGet()) s->OnFillFinished();
    });
}

void Shooter::OnFillFinished() {
  // Every strike's animation ends here, but only a complete charge counts, and a weapon set to
  // Idle meanwhile stays idle.
  if (chargeProgress < 1 || currentState == State::Idle) return;
  if (InBuildingSetup())
    DryFire();
  else
    currentState = State::Charged;
}

// Shows and sounds a shot, more quietly, without going through Fire: no target, no damage, and
// charging starts over at once.
void Shooter::DryFire() {
  if (ParticleSystem* p = shootParticle_.TryGet()) p->Play();
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound(kShootSound, kShootPitch, -1, kDryShotVolume);
  ResetCharge();
}

// The way out of Firing: a weapon kind calls it when its shot is over, as LaserShooter does once
// its beam has gone.
void Shooter::ResetCharge() {
  chargeProgress = 0;
  currentState = State::Charging;
  charging = true;
  SetFill(0);
}

void Shooter::SwitchIdleState() {
  // Must come before SetFill below: a fill animation still running would overwrite the full
  // display.
  EndPistonRing();
  currentState = State::Idle;
  chargeProgress = 0;
  SetFill(1);
}

// ---- targeting, aiming, firing ----

Enemy* Shooter::GetTargetEnemy() const {
  EnemyWaveController* waves = EnemyWaveController::Instance();
  if (!waves || !weaponData) return nullptr;
  const Vec3 p = transform().position();
  const Vec2 here{p.x, p.y};
  switch (targetSelectionType) {
    case TargetSelectionType::CLOSEST:
      return waves->GetClosestEnemy(here, weaponData->attackRange, nullptr);
    case TargetSelectionType::RANDOM:
      // Not limited by attackRange, unlike the two closest choices.
      return waves->GetRandomEnemy();
    case TargetSelectionType::CLOSEST_MAXHEALTH:
      return waves->GetClosestMostMaxHealthEnemy(here, weaponData->attackRange);
    case TargetSelectionType::NONE:
      return nullptr;
  }
  return nullptr;
}

void Shooter::LookAtTarget() {
  // A random choice could differ at every call, so the weapon would keep swinging between enemies.
  if (targetSelectionType == TargetSelectionType::RANDOM || targetSelectionType == TargetSelectionType::NONE)
    return;
  if (!weaponRect.alive()) return;
  AimAt(GetTargetEnemy());
}

void Shooter::AimAt(const Enemy* enemy) {
  GameObject* rect = weaponRect.TryGet();
  if (!rect) return;
  float desired = 0;
  // An idle weapon is treated as if it had no target and turns back upright after the delay.
  if (enemy && currentState != State::Idle) {
    targetLostTimer = 0;
    const Vec2 aim = enemy->AimPoint();
    const Vec3 from = rect->transform().position();
    // atan2 measures from +X while the weapon points along +Y at rotation 0, hence the 90: an
    // enemy straight above gives 0, one to the right -90.
    desired = std::atan2(aim.y - from.y, aim.x - from.x) * (180.0f / std::numbers::pi_v<float>)-90.0f;
  } else {
    targetLostTimer += GameTime().deltaTime();
    // Holds the last aim for a while, so a short gap between two targets does not swing the weapon
    // back.
    if (targetLostTimer < kTargetLostDelay) return;
  }
  Transform& t = rect->transform();
  // refQ0 carries the smoothing speed from one call to the next and must not be reset between
  // them.
  t.SetLocalRotation(QuaternionUtil::SmoothDamp(t.localRotation(), Quat::FromZ(desired), refQ0, aimTime));
}

void Shooter::RequestFire() {
  if (currentState != State::Charged) return;
  Enemy* enemy = GetTargetEnemy();
  // With no target the weapon stays Charged, so a later request can still fire.
  if (!enemy) return;
  if (Animator* a = weaponAnimator.TryGet()) a->SetTrigger(kShootTrigger);
  Fire(enemy);
}

// The part common to the weapon kinds; the enemy is not used here. An override calls it first, so
// that damage is up to date before its own shot starts; without an owner the old damage stays.
void Shooter::Fire(Enemy*) {
  if (const Weapon* w = weapon.TryGet()) damage = w->GetDamage();
  currentState = State::Firing;
  if (ParticleSystem* p = shootParticle_.TryGet()) p->Emit(1);
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound(kShootSound, kShootPitch, -1, kShotVolume);
  Vibrations::VibrateTiny();
}

void Shooter::OnDestroy() {
  // The rods are not the shooter's own objects, so their strokes would otherwise run on without
  // it.
  for (const AttachedPiston& p : attachedPistons)
    if (PistonLogic::Piston* piston = p.get())
      if (GameObject* rod = piston->piston.TryGet()) tween::Kill(rod->transform());
  fillTween_.Kill();
}

}  // namespace pg
