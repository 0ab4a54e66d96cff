#include "game/enemies/enemy_projectile.h"

#include <cmath>
#include <numbers>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"
#include "game/enemies/enemy_projectile_pool.h"
#include "game/enemies/wall_controller.h"

namespace pg {
namespace {

// Nearer than this the arrow counts as arrived.
constexpr float kArrivalDistance = 0.1f;

}  // namespace

EnemyProjectilePool* EnemyProjectile::Owner() const { return owner_.TryGet(); }

void EnemyProjectile::Init(Vec2 startPosition, Vec2 endPosition, int damage) {
  transform().SetPosition({startPosition, 0});
  endPosition_ = endPosition;
  damage_ = damage;
  const Vec2 to = endPosition - startPosition;
  if (to.SqrMagnitude() > 0) {
    const float degrees = std::atan2(to.y, to.x) * 180 / std::numbers::pi_v<float>;
    transform().SetRotation(Quat::FromZ(degrees - 90));  // the sprite's tip is its local +y
  }
  isInited_ = true;
}

void EnemyProjectile::Update() {
  if (!isInited_) return;
  const Vec2 at = transform().position().xy();
  const float before = Vec2::Distance(at, endPosition_);
  // The step stops at the end point: an arrow never flies past its mark, so one that
  // would overshoot arrives in this frame.
  const float step = std::fmin(GameTime().deltaTime() * speed, before);
  const Vec2 next = at + (endPosition_ - at).Normalized() * step;
  transform().SetPosition({next, transform().position().z});
  const float after = Vec2::Distance(next, endPosition_);
  // Not getting nearer (arrived or not moving) ends the flight too.
  if (after >= before || after < kArrivalDistance) DealDamage();
}

void EnemyProjectile::DealDamage() {
  if (WallController* wall = WallController::Instance())
    wall->OnTakeDamage(damage_, transform().position().xy());
  // The wall's fall may already have called every arrow home.
  if (!isInited_) return;
  if (EnemyProjectilePool* pool = owner_.TryGet())
    pool->Return(this);
  else
    gameObject().scene()->Destroy(gameObject());
}

void EnemyProjectile::SetOwner(BasePool* owner) {
  owner_ = dynamic_cast<EnemyProjectilePool*>(owner);
  if (EnemyProjectilePool* pool = owner_.TryGet()) pool->NoteHandedOut(*this);
}

void EnemyProjectile::OnExitPool() { gameObject().SetActive(true); }

void EnemyProjectile::OnEnterPool() {
  isInited_ = false;
  if (EnemyProjectilePool* pool = owner_.TryGet()) pool->NoteReturned(*this);
  gameObject().SetActive(false);
}

}  // namespace pg
