#include "game/weapons/laser_shooter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/enemies/enemy.h"
#include "game/flow/battle_state.h"
#include "game/flow/game_flow_queries.h"
#include "game/progression/rarity_controller.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

// Fixed steps accumulate 0.02 s in float: a tick due "now" may be a rounding away.
constexpr float kTickTolerance = 1e-5f;

// Critically damped smoothing of a point toward a goal, no speed limit; it never
// passes the goal. A step of no time moves nothing.
Vec3 SmoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float dt) {
  if (!(dt > 0)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec3 change = current - goal;
  const Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vec3 result = goal + (change + temp) * decay;
  if (Vec3::Dot(goal - current, result - goal) > 0) {
    result = goal;
    velocity = Vec3{};
  }
  return result;
}

// The gradient with its colour running from `from` at 0 to `to` at 1 and its alpha
// as before: keys where the old ones were (and at both ends), so the alpha curve
// keeps its shape.
std::vector<GradientKey> RecolouredGradient(const LineRenderer& line, Color from, Color to) {
  std::vector<float> times{0};
  for (const GradientKey& k : line.colorGradient)
    if (k.time > times.back() && k.time < 1) times.push_back(k.time);
  times.push_back(1);
  std::vector<GradientKey> keys;
  keys.reserve(times.size());
  for (float t : times) {
    const Color rgb = t == 0 ? from : t == 1 ? to : Color::Lerp(from, to, t);
    keys.push_back({t, rgb.WithAlpha(line.ColorAt(t).a)});
  }
  return keys;
}

}  // namespace

int LaserShooter::DamageTickCount(float beam, float interval) {
  // Guarded so that a broken value never loops for ever; the content rejects it first.
  if (!(interval > 0) || !(beam > 0)) return 1;
  return std::max(1, static_cast<int>(std::ceil(beam / interval)) - 1);
}

void LaserShooter::Awake() {
  Shooter::Awake();
  if (GameObject* l = laserLine.TryGet()) line_ = l->GetComponent<LineRenderer>();
  if (GameObject* ps = magicHitPS.TryGet()) hitParticles_ = ps->GetComponent<ParticleSystem>();
  if (LineRenderer* l = line()) {
    l->SetPositionCount(2);
    l->SetEnabled(false);
  }
  ShowEffects(false);
}

Rarity LaserShooter::WeaponRarity() const {
  const Weapon* owner = weapon.TryGet();
  return owner ? owner->rarity : Rarity::Common;
}

// Aims at the beam's own target, kept between beams, not at a fresh query; RANDOM
// never turns.
void LaserShooter::LookAtTarget() {
  if (targetSelectionType == TargetSelectionType::RANDOM) return;
  AimAt(targetEnemy.TryGet());
}

LineRenderer* LaserShooter::line() const { return line_.TryGet(); }
ParticleSystem* LaserShooter::hitParticles() const { return hitParticles_.TryGet(); }

Vec3 LaserShooter::MuzzlePosition() const {
  const GameObject* muzzle = muzzleTransform.TryGet();
  return muzzle ? muzzle->transform().position() : transform().position();
}

void LaserShooter::Fire(Enemy* enemy) {
  Shooter::Fire(enemy);
  targetEnemy = Ref<Enemy>(enemy);
  ColourBeam();
  StartLaser();
}

void LaserShooter::ColourBeam() {
  const RarityController* rarities = RarityController::Instance();
  if (!rarities) return;  // the authored colours stay
  const RarityController::LaserColors colors = rarities->GetLaserColor(WeaponRarity());
  if (LineRenderer* l = line()) l->colorGradient = RecolouredGradient(*l, colors.muzzle, colors.end);
  if (ParticleSystem* ps = hitParticles()) ps->startColor = colors.muzzle;
}

void LaserShooter::StartLaser() {
  // A retract still running would hide this beam and reset the charge under it.
  retractTween_.Kill();
  const Vec3 muzzle = MuzzlePosition();
  if (LineRenderer* l = line()) {
    l->SetEnabled(true);
    l->SetPositionCount(2);
    l->SetPosition(0, muzzle);
    l->SetPosition(1, muzzle);
  }
  lockedOnTarget = false;
  beamEnd_ = muzzle;
  if (GameObject* hit = laserHitEffect.TryGet()) hit->transform().SetPosition(muzzle);
  ShowEffects(true);
  if (ParticleSystem* ps = hitParticles()) ps->Play();
  laserFiring = true;
  timeFiring = 0;
}

void LaserShooter::FixedUpdate() {
  Shooter::FixedUpdate();
  const float dt = GameTime().deltaTime();
  // In every phase: a timer left running when the battle ends finishes its loops.
  AdvanceDamageTimer(dt);
  if (!GameFlowIsIn<IBattle>()) {
    if (laserFiring) StopBeam();
    return;
  }
  if (timeFiring > totalTimeFiring) StopBeam();
  timeFiring += dt;

  Enemy* target = targetEnemy.TryGet();
  if (!target || target->dead) {
    targetEnemy = Ref<Enemy>(GetTargetEnemy());
    target = targetEnemy.TryGet();
    if (!target) {
      StopBeam();
      return;
    }
  }
  if (!laserFiring) return;

  const Vec3 goal = target->transform().position();
  beamEnd_ = SmoothDamp(beamEnd_, goal, velocity, smoothTime, dt);
  if (!lockedOnTarget && (beamEnd_ - goal).SqrMagnitude() <= kLockOnSqrDistance) {
    StartDamageTimer();
    lockedOnTarget = true;
  }
  if (LineRenderer* l = line()) {
    l->SetPosition(0, MuzzlePosition());
    l->SetPosition(1, beamEnd_);
  }
  if (GameObject* hit = laserHitEffect.TryGet()) hit->transform().SetPosition(beamEnd_);
}

void LaserShooter::StartDamageTimer() {
  damageTimer_ = DamageTimer{damageEveryXSeconds, damageEveryXSeconds,
                             DamageTickCount(totalTimeFiring, damageEveryXSeconds)};
}

void LaserShooter::AdvanceDamageTimer(float dt) {
  DamageTimer& timer = damageTimer_;
  if (timer.ticksLeft <= 0) return;
  timer.untilNext -= dt;
  // A tick may stop the beam, which ends the timer.
  while (timer.ticksLeft > 0 && timer.untilNext <= kTickTolerance) {
    --timer.ticksLeft;
    timer.untilNext += timer.interval;
    DamageTick();
  }
}

void LaserShooter::DamageTick() {
  ApplyDamageToEnemy();
  const Enemy* target = targetEnemy.TryGet();
  if (!target) {
    damageTimer_ = DamageTimer{};
    return;
  }
  if (!target->dead) return;
  targetEnemy = Ref<Enemy>(GetTargetEnemy());
  if (!targetEnemy.alive()) {
    StopBeam();
    return;
  }
  // The beam end glides onto the new target and restarts the timer there; until
  // then this timer keeps ticking on the new target.
  lockedOnTarget = false;
}

void LaserShooter::ApplyDamageToEnemy() {
  Enemy* target = targetEnemy.TryGet();
  if (!target) return;
  target->OnTakeDamage(damage, WeaponRarity(), Vec2{}, false, false);
}

void LaserShooter::StopBeam() {
  if (!GameFlowIsIn<IBattle>()) {
    // Hidden at once; a running damage timer is left to finish its loops.
    if (LineRenderer* l = line()) l->SetPosition(0, MuzzlePosition());
    HideBeam();
    laserFiring = false;
    ResetCharge();
    return;
  }
  if (!laserFiring) return;
  laserFiring = false;
  damageTimer_ = DamageTimer{};
  retractTween_.Kill();
  const LineRenderer* l = line();
  const Vec3 start = l ? l->positions[0] : MuzzlePosition();
  const Vec3 end = beamEnd_;
  // Point 1 and the hit effect slide back into the muzzle.
  retractTween_ = tween::To<float>([] { return 0.0f; },
                                   [this, start, end](float v) {
                                     const Vec3 p = end + (start - end) * math::Clamp01(v);
                                     beamEnd_ = p;
                                     if (LineRenderer* beam = line()) beam->SetPosition(1, p);
                                     if (GameObject* hit = laserHitEffect.TryGet())
                                       hit->transform().SetPosition(p);
                                   },
                                   1.0f, retractDuration)
                      .SetTarget(*this)
                      .OnComplete([this] {
                        HideBeam();
                        ResetCharge();
                      });
}

void LaserShooter::HideBeam() {
  if (LineRenderer* l = line()) l->SetEnabled(false);
  ShowEffects(false);
}

void LaserShooter::ShowEffects(bool shown) {
  if (GameObject* hit = laserHitEffect.TryGet()) hit->SetActive(shown);
  if (GameObject* flash = laserFlashEffect.TryGet()) flash->SetActive(shown);
  if (!shown)
    if (ParticleSystem* ps = hitParticles()) ps->Stop(true);
}

}  // namespace pg
