#pragma once
// Projectile: the pooled shot a shooter launches. A kinematic body with a trigger
// collider that flies from the weapon, finds the enemy it hits and deals it its
// damage; it carries the weapon's rarity for its glow, trail and the enemy's hit
// effects, and a life-time fail-safe. The kinds change flight and hit through the
// hooks below. A projectile leaves flight only through ReturnToPool, which runs
// once per launch: a shot that booked damage on an enemy and goes back without
// having dealt it gives the booking back there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/physics/contact_listener_2d.h"
#include "game/content/rarity.h"
#include "game/core/owned_by_pool.h"
#include "game/core/poolable.h"
#include "game/enemies/booked_shot.h"

namespace pg {

class BasePool;
class ProjectilePool;
class Collider2D;
class Enemy;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;

// The physics layer of the weapons' shots: shots never meet one another, so a dense
// volley costs no contacts among itself.
inline constexpr int kProjectileLayer = 8;

class Projectile : public Component,
                   public BookedShot,
                   public IPoolable,
                   public IOwnedByPool,
                   public IContactListener2D {
 public:
  struct RarityVisualEntry {
    Rarity rarity = Rarity::Common;
    std::string visualObject;           // sprite name
    Color trailColor = Color::White();  // trail and glow
  };

  // Authored.
  float speed = 12;   // units per second
  float maxLife = 6;  // seconds after launch before the fail-safe
  Ref<SpriteRenderer> glowRenderer;
  Ref<TrailRenderer> trailRenderer;
  std::vector<RarityVisualEntry> rarityVisualEntries;  // at least one

  // Flight.
  Rarity weaponRarity = Rarity::Common;
  int damage = 0;
  Ref<GameObject> targetPos;  // the target's aim point
  Vec2 direction;             // unit length or zero
  float bornAt = 0;           // game time of the launch
  bool exploded = false;      // the hit is spent: later impacts are ignored
  Ref<Enemy> targetEnemy;
  bool useTimeFailSafe = true;
  bool shouldDestroy = false;  // back in the pool

  void SetOwner(BasePool* owner) override;
  void OnExitPool() override;
  void OnEnterPool() override;

  void FireAtEnemy(Enemy& enemy, Vec2 startWorldPos, int dmg, Rarity rarity);
  void FireInDirection(Vec2 dir, Vec2 startWorldPos, int dmg, Rarity rarity, bool shouldTurnToDirection);
  // Back to the owning pool (destroyed when there is none). Once per launch.
  void ReturnToPool();

  // Books this shot's damage on the enemy it flies at (ReserveDamage), or only
  // registers it there for an area shot (ReserveDamageAOE). One booking at a time.
  void ReserveDamageOn(Enemy& enemy);
  void RegisterAreaOn(Enemy& enemy);
  // Whether a booking is still waiting to be settled by a hit (tests read it).
  bool HasOpenBooking() const { return bookingOpen_; }

  Color GetColorForRarity(Rarity rarity) const;
  const std::string& GetSpriteForRarity(Rarity rarity) const;

  // Overlap-circle into hitCols, doubling the buffer while a query fills it.
  static int OverlapCircleResizeable(Vec2 centre, float radius, std::vector<Ref<Collider2D>>& hitCols);

  Rigidbody2D* rb();
  Collider2D* coll();
  Vec2 Position2D() const { return transform().position().xy(); }

  // Contacts arrive after the physics step.
  void OnTriggerEnter2D(Collider2D& other) override;

  // Hooks for the kinds.
  virtual void OnFired();
  virtual void UpdateOverride() {}
  virtual void Move() {}  // every physics step, after the contact sweep
  // other: the collider met (null for the fail-safe or a kind's own trigger).
  virtual void Impact(Collider2D* other, bool useTimefailSafe);
  virtual void HitProjectileWall() {}
  virtual void OnImpact(Enemy* enemy);

 protected:
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // Off for shots that pass through what they hit (they take every contact as it comes).
  bool sweepContacts_ = true;

  // Runs the hit callback with the enemy struck (null: none), settling the booking.
  void InvokeHit(Enemy* struck);
  // Deals this shot's damage to the enemy, settling the booking when it is the booked one.
  void Strike(Enemy& enemy, Vec2 hitDirection, bool stun, bool knockBack);
  // Unit vector of the current velocity; zero when the body stands.
  Vec2 VelocityDirection();
  // The enemy a collider belongs to, or null.
  static Enemy* EnemyOf(const Ref<Collider2D>& collider);
  // Incremented at every hand-out: deferred work of an earlier flight checks it.
  uint32_t flight() const { return flight_; }

  // The game-flow state now.
  static bool InBattle();
  static bool InBuildingSetup();

  std::vector<Ref<Collider2D>> hits_;  // result buffer of the hit queries

 private:
  void Launch(Vec2 start, int dmg, Rarity rarity, bool shouldTurnToDirection);
  void TintTrail(Color color);
  void GiveBackBooking();
  // A shot that moves more than its own width in a step could pass an enemy
  // between two overlap tests; this finds the first enemy on the way and hits it there.
  void SweepPassedEnemies();
  bool swept_ = false;  // sweepFrom_ holds the position after the last step
  Vec2 sweepFrom_;

  Ref<Rigidbody2D> rb_;
  Ref<Collider2D> coll_;
  Ref<BasePool> owner_;
  uint32_t flight_ = 0;
  // The open booking: the enemy, the damage booked there (0 for an area shot).
  Ref<Enemy> bookedEnemy_;
  int bookedDamage_ = 0;
  bool bookedArea_ = false;
  bool bookingOpen_ = false;
  friend class ProjectilePool;
  int liveSlot_ = -1;  // index in the pool's registry while out
};

}  // namespace pg
