#include "game/weapons/shooter_kinds.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/trail_renderer.h"
#include "game/core/pool_controller.h"
#include "game/effects/sound_controller.h"
#include "game/enemies/enemy.h"
#include "game/flow/battle_state.h"
#include "game/flow/game_flow_queries.h"
#include "game/weapons/bomb_cannon_projectile.h"
#include "game/weapons/boomerang_projectile.h"
#include "game/weapons/dagger_projectile.h"
#include "game/weapons/laser_shooter.h"
#include "game/weapons/pebble_pistol_projectile.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/shove_shooter_projectile.h"
#include "game/weapons/storm_pebble_projectile.h"
#include "game/weapons/weapon.h"

// A single-shot kind runs the base shot, takes its projectile from the pool,
// launches it at the target, books the coming damage there and starts charging
// again, all within the one call.
namespace pg {
namespace {

template <class P>
P* TakeProjectile() {
  PoolController* pools = PoolController::Instance();
  ProjectilePool* pool = pools ? pools->GetPoolManager<ProjectilePool>() : nullptr;
  return pool ? pool->Get<P>() : nullptr;
}

struct KindSound {
  const char* name;
  float pitchMin, pitchMax, cooldown, volume;
};

void Play(const KindSound& s) {
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound(s.name, Engine::Current().random().Range(s.pitchMin, s.pitchMax), s.cooldown, s.volume);
}

Rarity RarityOf(const Shooter& s) {
  const Weapon* w = s.weapon.TryGet();
  return w ? w->rarity : Rarity::Common;
}

Vec2 MuzzleOf(const Shooter& s) {
  const GameObject* muzzle = s.muzzleTransform.TryGet();
  return (muzzle ? muzzle->transform() : s.transform()).position().xy();
}

// Launches a P at the enemy from `from`; the kind adds its extras in `setup`
// before the booking.
template <class P, class Setup>
void FireSingle(Shooter& s, Enemy* enemy, Vec2 from, const KindSound* sound, bool areaBooking, Setup setup) {
  s.Shooter::Fire(enemy);
  P* p = enemy ? TakeProjectile<P>() : nullptr;
  if (p) {
    if (sound) Play(*sound);
    p->FireAtEnemy(*enemy, from, s.damage, RarityOf(s));
    setup(*p);
    if (areaBooking)
      p->RegisterAreaOn(*enemy);
    else
      p->ReserveDamageOn(*enemy);
  }
  s.ResetCharge();
}

constexpr KindSound kBombSound{"sfx_bomb", 0.9f, 1.1f, -1, 0.4f};
constexpr KindSound kBoomerangSound{"sfx_boomerang", 0.8f, 1.1f, -1, 0.4f};
constexpr KindSound kDaggerSound{"sfx_dagger", 0.9f, 1.1f, -1, 0.2f};
constexpr KindSound kRocketSound{"sfx_rocket", 0.8f, 1.1f, 0.1f, 0.1f};
constexpr KindSound kStormSound{"sfx_stormSpitter", 0.8f, 1.0f, 0.1f, 0.25f};

// The hit callback of every storm pebble: no booking, so nothing to settle.
const BookedShot::HitCallback& IgnoreHit() {
  static const BookedShot::HitCallback kIgnore = [](BookedShot&, Enemy*) {};
  return kIgnore;
}

}  // namespace

void BombCannonShooter::Fire(Enemy* enemy) {
  FireSingle<BombCannonProjectile>(*this, enemy, transform().position().xy(), &kBombSound, true,
                                   [](auto&) {});
}

void BoomerangGun::Fire(Enemy* enemy) {
  FireSingle<BoomerangProjectile>(*this, enemy, transform().position().xy(), &kBoomerangSound, true,
                                  [this](BoomerangProjectile& p) { p.owner = &gameObject(); });
}

void DaggerShooter::Fire(Enemy* enemy) {
  FireSingle<DaggerProjectile>(*this, enemy, transform().position().xy(), &kDaggerSound, false,
                               [](DaggerProjectile& p) { p.useTimeFailSafe = false; });
}

void PebblePistolShooter::Fire(Enemy* enemy) {
  FireSingle<PebblePistolProjectile>(*this, enemy, MuzzleOf(*this), nullptr, false, [](auto&) {});
}

void ShoveShooter::Fire(Enemy* enemy) {
  FireSingle<ShoveShooterProjectile>(*this, enemy, MuzzleOf(*this), &kRocketSound, false, [](auto&) {});
}

// The storm sweeps its arc there and back twice, one small shot per step,
// whatever the target; it charges again only when the burst ends.
void StormSpitterr::Fire(Enemy* enemy) {
  Shooter::Fire(enemy);
  cycleCount = 0;
  currentAngle = angleMin;
  increasing = true;
  if (burst_) StopRoutine(burst_);
  burst_ = StartRoutine(*this, Burst());
}

Routine StormSpitterr::Burst() {
  // The burst stops with the battle too: a lost battle calls no StopFiring.
  while (cycleCount < 2 && GameFlowIsIn<IBattle>()) {
    FireSmall();
    co_await WaitSeconds(timeBetweenShots);
  }
  burst_ = RoutineHandle{};
  OnFireComplete();
}

bool StormSpitterr::IsBursting() const { return burst_ && Engine::Current().routines().IsRunning(burst_); }

void StormSpitterr::FireSmall() {
  float radians = currentAngle * math::kDeg2Rad;
  Vec2 dir{std::cos(radians), std::sin(radians)};
  if (StormPebbleProjectile* p = TakeProjectile<StormPebbleProjectile>()) {
    p->onProjectileHit = IgnoreHit();
    if (GameObject* rect = weaponRect.TryGet())
      rect->transform().SetRotation(Quat::FromZ(std::atan2(-dir.x, dir.y) / math::kDeg2Rad));
    p->FireInDirection(dir, MuzzleOf(*this), damage, RarityOf(*this), true);
    if (TrailRenderer* trail = p->trailRenderer.TryGet()) trail->Clear();
    Play(kStormSound);
  }
  UpdateAngle();
}

void StormSpitterr::UpdateAngle() {
  if (increasing) {
    currentAngle += angleStep;
    if (currentAngle >= angleMax) increasing = false;
  } else {
    currentAngle -= angleStep;
    if (currentAngle <= angleMin) {
      increasing = true;
      cycleCount += 1;
    }
  }
}

void StormSpitterr::StopFiring() {
  if (burst_) StopRoutine(burst_);
  burst_ = RoutineHandle{};
  Shooter::StopFiring();
}

}  // namespace pg
