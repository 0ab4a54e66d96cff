/*
 * Carries a shot from launch through flight and impact back to its pool. Both fire methods end in
 * Launch; each physics step then sweeps the stretch just covered before the Move hook runs.
 * Contacts, the sweep and the life-time check all lead into Impact. Two flags gate that path:
 * exploded spends the hit, shouldDestroy closes the flight. Damage booked on an enemy is settled
 * by a hit or handed back on the way out of flight.
 */
#include "game/weapons/projectile.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/core/engine.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/time.h"
#include "game/effects/vibrations.h"
#include "game/enemies/enemy.h"
#include "game/flow/battle_state.h"
#include "game/flow/building_setup_state.h"
#include "game/flow/game_flow_queries.h"
#include "game/weapons/projectile_pool.h"

namespace pg {
namespace {

constexpr float kHitRadius = 0.5f;
constexpr size_t kHitBufferSize = 32;

// Degrees from +Y, counter-clockwise positive: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives
// -90.
float SignedAngleFromUp(Vec2 v) { return std::atan2(-v.x, v.y) / math::kDeg2Rad; }

}  // namespace

bool Projectile::InBattle() { return GameFlowIsIn<IBattle>(); }
bool Projectile::InBuildingSetup() { return GameFlowIsIn<IBuildingSetup>(); }

Rigidbody2D* Projectile::rb() {
  if (!rb_) rb_ = GetComponent<Rigidbody2D>();
  return rb_.TryGet();
}

Collider2D* Projectile::coll() {
  if (!coll_) coll_ = GetComponent<Collider2D>();
  return coll_.TryGet();
}

void Projectile::SetOwner(BasePool* owner) {
  owner_ = owner;
  // Only a ProjectilePool keeps a registry of live shots; AddLive ignores one that is already
  // listed.
  if (auto* pool = dynamic_cast<ProjectilePool*>(owner)) pool->AddLive(*this);
}

void Projectile::OnExitPool() {
  ++flight_;
  if (TrailRenderer* trail = trailRenderer.TryGet()) trail->Clear();
  gameObject().SetActive(true);
  if (Collider2D* c = coll()) c->SetIsTrigger(true);
  if (Rigidbody2D* body = rb()) body->SetVelocity({});
  exploded = false;
  shouldDestroy = false;
  // No sweep start is known until Launch sets one; the position left from the last flight must not
  // count as part of this path.
  swept_ = false;
}

// Drops the targets and the callback, so the next flight cannot act on those of this one.
void Projectile::OnEnterPool() {
  targetPos = nullptr;
  targetEnemy = nullptr;
  onProjectileHit = nullptr;
  gameObject().SetActive(false);
  if (Rigidbody2D* body = rb()) body->SetVelocity({});
}

void Projectile::FireAtEnemy(Enemy& enemy, Vec2 startWorldPos, int dmg, Rarity rarity) {
  targetEnemy = &enemy;
  targetPos = enemy.target.TryGet() ? enemy.target : Ref<GameObject>(&enemy.gameObject());
  Vec2 offset = enemy.AimPoint() - startWorldPos;
  // A shot that starts on the aim point has no direction to normalise; it gets zero and so stands
  // still.
  direction = offset.Magnitude() > 0.00001f ? offset.Normalized() : Vec2{};
  Launch(startWorldPos, dmg, rarity, false);
}

void Projectile::FireInDirection(Vec2 dir, Vec2 startWorldPos, int dmg, Rarity rarity,
                                 bool shouldTurnToDirection) {
  // Used as given, not normalised: a vector of length 2 would fly at twice the speed.
  direction = dir;
  Launch(startWorldPos, dmg, rarity, shouldTurnToDirection);
}

void Projectile::Launch(Vec2 start, int dmg, Rarity rarity, bool shouldTurnToDirection) {
  bornAt = GameTime().time();
  weaponRarity = rarity;
  damage = dmg;
  transform().SetPosition({start.x, start.y, 0});
  // The first sweep starts at the launch point, so an enemy right in front of the weapon is not
  // skipped by the first step.
  sweepFrom_ = start;
  swept_ = true;
  Color color = GetColorForRarity(rarity);
  if (SpriteRenderer* glow = glowRenderer.TryGet()) glow->color = color;
  TintTrail(color);
  Vec2 velocity = direction * speed;
  if (Rigidbody2D* body = rb()) body->SetVelocity(velocity);
  // A standing shot has no heading, so it keeps its rotation.
  if (shouldTurnToDirection && velocity.SqrMagnitude() > 0.0001f)
    transform().SetRotation(Quat::FromZ(SignedAngleFromUp(velocity)));
  // Runs last, so an override finds position, velocity and colours already set.
  OnFired();
}

void Projectile::TintTrail(Color color) {
  TrailRenderer* trail = trailRenderer.TryGet();
  if (!trail) return;
  // The head and tail colour keys take the rarity colour; alphas stay.
  auto tint = [&](Color c) { return Color{color.r, color.g, color.b, c.a}; };
  // Only the first two keys are rewritten and pinned to times 0 and 1; further keys keep their
  // colours. With fewer than two, the plain start and end colours are tinted instead.
  if (trail->colorGradient.size() >= 2) {
    trail->colorGradient[0] = {0, tint(trail->colorGradient[0].color)};
    trail->colorGradient[1] = {1, tint(trail->colorGradient[1].color)};
  } else {
    trail->startColor = tint(trail->startColor);
    trail->endColor = tint(trail->endColor);
  }
}

void Projectile::OnFired() { Vibrations::VibrateTiny(); }

void Projectile::Update() {
  if (shouldDestroy) return;
  // With maxLife 6, a shot launched at time 10 ends in the first update after 16.
  if (useTimeFailSafe && GameTime().time() - bornAt > maxLife) {
    Impact(nullptr, true);
    // Impact is virtual and may leave the shot flying, so the flag is read again before the hook
    // runs.
    if (shouldDestroy) return;
  }
  UpdateOverride();
}

void Projectile::FixedUpdate() {
  if (shouldDestroy) return;
  SweepPassedEnemies();
  // The sweep may have sent the shot back to the pool, and a returned shot must not be moved.
  if (!shouldDestroy) Move();
}

void Projectile::SweepPassedEnemies() {
  Vec2 now = Position2D();
  // The start moves on before any early return, so a step that is not tested is not swept later as
  // part of a longer one.
  Vec2 from = std::exchange(sweepFrom_, now);
  bool hadStart = std::exchange(swept_, true);
  Collider2D* c = coll();
  if (!hadStart || !sweepContacts_ || exploded || !c || !c->isActiveAndEnabled()) return;
  auto* circle = dynamic_cast<CircleCollider2D*>(c);
  Vec3 scale = transform().lossyScale();
  // The larger scale axis counts; a collider that is no circle is swept as one of radius 0.1
  // before scaling.
  float reach = (circle ? circle->radius() : 0.1f) * std::max(std::abs(scale.x), std::abs(scale.y));
  float travel = Vec2::Distance(from, now);
  if (!(reach > 0) || travel <= 2 * reach) return;  // the overlap test after the step sees it all
  // Samples lie at most one diameter apart. With reach 0.1 and travel 0.5, 0.5 / 0.2 rounds up to
  // 3, so points at 1/3 and 2/3 are tested; the end point is left to the regular contact test.
  // They run from old to new position, so the earliest contact wins.
  int samples = static_cast<int>(std::ceil(travel / (2 * reach)));
  for (int i = 1; i < samples; ++i) {
    Vec2 at = from + (now - from) * (static_cast<float>(i) / static_cast<float>(samples));
    int n = OverlapCircleResizeable(at, reach, hits_);
    for (int k = 0; k < n; ++k) {
      Collider2D* other = hits_[static_cast<size_t>(k)].TryGet();
      if (!other || other == c || !other->gameObject().CompareTag("Enemy")) continue;
      // It hit there: the impact looks around the point where it met the enemy.
      transform().SetPosition({at.x, at.y, transform().position().z});
      // The shot was moved back to this point; if it flies on after the impact, the next sweep
      // must start here.
      sweepFrom_ = at;
      Impact(other, false);
      return;
    }
  }
}

void Projectile::OnTriggerEnter2D(Collider2D& other) {
  // Several contacts can arrive for one step, and an earlier one may already have returned the
  // shot.
  if (shouldDestroy) return;
  if (other.gameObject().CompareTag("Enemy"))
    Impact(&other, false);
  else if (other.gameObject().CompareTag("ProjectileWall"))
    HitProjectileWall();
}

Enemy* Projectile::EnemyOf(const Ref<Collider2D>& collider) {
  Collider2D* c = collider.TryGet();
  return c ? c->GetComponentInParent<Enemy>() : nullptr;
}

// The collider passed in is not used here: the enemy is looked up afresh around the shot's
// position, so the shot must already stand where it hit.
void Projectile::Impact(Collider2D*, bool useTimefailSafe) {
  if (shouldDestroy) return;
  // Comes before the exploded test, so that a spent shot can still go home.
  if (useTimefailSafe) {
    ReturnToPool();
    return;
  }
  if (exploded) return;
  int n = OverlapCircleResizeable(Position2D(), kHitRadius, hits_);
  Enemy* target = targetEnemy.TryGet();
  Enemy* hit = nullptr;
  for (int i = 0; i < n; ++i) {
    Enemy* e = EnemyOf(hits_[static_cast<size_t>(i)]);
    if (!e) continue;
    // The intended target wins wherever it stands in the results; otherwise the first enemy found
    // is taken.
    if (e == target) {
      hit = e;
      break;
    }
    if (!hit) hit = e;
  }
  // Set before OnImpact, so an impact raised from within the hit callback is ignored.
  exploded = true;
  if (!hit) return;  // spent: it flies on until the fail-safe
  OnImpact(hit);
  ReturnToPool();
}

// The callback runs before the damage, so it sees the enemy as it was before this strike.
void Projectile::OnImpact(Enemy* enemy) {
  InvokeHit(enemy);
  if (!enemy) return;
  Vibrations::VibrateTiny();
  Strike(*enemy, VelocityDirection(), false, false);
}

Vec2 Projectile::VelocityDirection() {
  Rigidbody2D* body = rb();
  Vec2 v = body ? body->velocity() : Vec2{};
  return v.Magnitude() > 0.00001f ? v.Normalized() : Vec2{};
}

// A null enemy leaves a single-target booking open, so its damage is still given back on return;
// an area booking is closed by every call.
void Projectile::InvokeHit(Enemy* struck) {
  // A strike on another enemy, or any hit of an area shot, is settled by the
  // booked enemy's own callback.
  if (bookingOpen_ && (bookedArea_ || (struck && struck != bookedEnemy_.TryGet()))) bookingOpen_ = false;
  if (onProjectileHit) {
    HitCallback callback = onProjectileHit;  // the callback may rebook this shot
    callback(*this, struck);
  }
}

void Projectile::Strike(Enemy& enemy, Vec2 hitDirection, bool stun, bool knockBack) {
  // Closed before the damage is dealt: giving the booking back afterwards then cancels 0, not
  // damage the enemy has already taken.
  if (bookingOpen_ && !bookedArea_ && &enemy == bookedEnemy_.TryGet()) bookingOpen_ = false;
  enemy.OnTakeDamage(damage, weaponRarity, hitDirection, stun, knockBack);
}

// Reads damage, so the shot must be launched first; until then the field still holds the value of
// the previous flight.
void Projectile::ReserveDamageOn(Enemy& enemy) {
  GiveBackBooking();
  enemy.ReserveDamage(damage, *this);
  bookedEnemy_ = &enemy;
  // The amount is stored, so a later change to damage cannot make the give-back differ from what
  // was reserved.
  bookedDamage_ = damage;
  bookedArea_ = false;
  bookingOpen_ = true;
}

void Projectile::RegisterAreaOn(Enemy& enemy) {
  GiveBackBooking();
  enemy.ReserveDamageAOE(*this);
  bookedEnemy_ = &enemy;
  bookedDamage_ = 0;
  bookedArea_ = true;
  bookingOpen_ = true;
}

// An unsettled booking of 7 cancels 7, a settled one 0. A second call finds no enemy and does
// nothing, so both ReturnToPool and OnDestroy may run it.
void Projectile::GiveBackBooking() {
  // A dealt booking gives back nothing but still leaves the enemy's list: a pooled
  // shot must not linger there, to be mistaken for its next flight.
  if (Enemy* e = bookedEnemy_.TryGet()) e->CancelReservation(bookingOpen_ ? bookedDamage_ : 0, *this);
  bookingOpen_ = false;
  bookedEnemy_ = nullptr;
  bookedDamage_ = 0;
  bookedArea_ = false;
}

void Projectile::ReturnToPool() {
  if (shouldDestroy) return;  // once per launch
  // Set first, so that nothing called below can return the shot a second time.
  shouldDestroy = true;
  GiveBackBooking();
  if (Rigidbody2D* body = rb()) body->SetVelocity({});
  BasePool* owner = owner_.TryGet();
  // Tested before the plain TypePool: a ProjectilePool is one too, and the later branch would
  // leave the shot in the live registry.
  if (auto* pool = dynamic_cast<ProjectilePool*>(owner)) {
    pool->RemoveLive(*this);
    pool->Return(this);
  } else if (auto* typed = dynamic_cast<TypePool<Projectile>*>(owner)) {
    typed->Return(this);
  } else {
    gameObject().scene()->Destroy(gameObject());
  }
}

// Covers a shot destroyed in mid-flight, which never passed through ReturnToPool.
void Projectile::OnDestroy() {
  GiveBackBooking();
  if (auto* pool = dynamic_cast<ProjectilePool*>(owner_.TryGet())) pool->RemoveLive(*this);
}

// A rarity without an entry takes the first entry's colour; white is left for an empty list.
Color Projectile::GetColorForRarity(Rarity rarity) const {
  for (const RarityVisualEntry& e : rarityVisualEntries)
    if (e.rarity == rarity) return e.trailColor;
  return rarityVisualEntries.empty() ? Color::White() : rarityVisualEntries.front().trailColor;
}

const std::string& Projectile::GetSpriteForRarity(Rarity rarity) const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::string kNone;
  for (const RarityVisualEntry& e : rarityVisualEntries)
    if (e.rarity == rarity) return e.visualObject;
  return rarityVisualEntries.empty() ? kNone : rarityVisualEntries.front().visualObject;
}

int Projectile::OverlapCircleResizeable(Vec2 centre, float radius, std::vector<Ref<Collider2D>>& hitCols) {
  if (hitCols.empty()) hitCols.resize(kHitBufferSize);
  PhysicsWorld& physics = Engine::Current().physics();
  int n = physics.OverlapCircle(centre, radius, std::span(hitCols));
  // A full buffer may have cut the result short, so even exactly 32 hits cause a second query with
  // 64 slots. Only the first n entries belong to this query; those behind may be left from earlier
  // ones.
  while (static_cast<size_t>(n) == hitCols.size()) {
    hitCols.resize(hitCols.size() * 2);
    n = physics.OverlapCircle(centre, radius, std::span(hitCols));
  }
  return n;
}

}  // namespace pg
