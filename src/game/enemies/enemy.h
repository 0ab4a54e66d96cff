#pragma once
// Enemy: one enemy on the battlefield, made from a race-and-type template. The
// wave controller creates it above the wall and initialises it with a combat power
// and a coin reward; it jumps in, walks down to its point on the wall line and
// attacks the wall in a loop driven by its attack clip. Weapons book damage on it
// before their shots land and deal it on impact; a hit can stun it or knock it
// back. At its death threshold it plays its death, drops its coins and is
// destroyed shortly after. Member names are the template's field names.
#include <memory>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/content/enemy_kinds.h"
#include "game/content/rarity.h"
#include "game/core/owned_by_pool.h"
#include "game/core/poolable.h"

namespace pg {

class Animator;
class AnimationTrigger;
class BasePool;
class BookedShot;
class Collider2D;
class GameObject;
class HealthBar;
class HealthManager;
class Material;
class NavAgent;
struct EnemyDataSO;

class Enemy final : public ComponentOf<Enemy>, public IPoolable, public IOwnedByPool {
 public:
  using Race = EnemyRace;
  using Type = EnemyType;

  static bool IsBoss(Type t) { return static_cast<int>(t) >= 100; }

  // Authored.
  Race race = Race::Humans;
  Type type = Type::Melee;
  Ref<GameObject> target;  // aim point: shots fly to it, hit effects play at it
  const EnemyDataSO* stats = nullptr;
  Ref<Collider2D> collider;  // the object's own when the template names none
  Ref<Animator> animator;    // the first in the children when the template names none
  float knockBackForce = 1;
  float knockBackCooldown = 0.5f;  // s; 2 after any hit on a boss
  float stunDuration = 0.3f;       // s of the knockback push

  // Battle state.
  bool IsTargetable = false;
  bool dead = false;
  int CP = 1;
  int coinsDropped = 0;
  float timeSinceLastStun = 0;  // game time the last stun or knockback started
  Vec2 moveTarget;              // the point on the wall line it walks to
  // Shots in flight that booked this enemy, as identities (see BookedShot).
  std::vector<BookedShot*> reservedProjectiles;

  Event<Enemy*> OnDeath;  // once, at death

  bool WillDie() const;
  int GetHealth() const;
  int GetMaxHealth() const;
  HealthManager* health() const;
  Vec2 GetMoveTarget() const { return moveTarget; }
  Vec2 AimPoint() const;  // world position of `target`, else of the enemy

  void Init(Vec2 startPos, const EnemyDataSO* overrideStats, int cp, int coins);

  // A shot aimed at this enemy books its damage; an area shot only registers.
  void ReserveDamage(int dmg, BookedShot& shot);
  void ReserveDamageAOE(BookedShot& shot);
  // A booked shot that goes back to its pool without dealing its damage returns
  // exactly its own booking (damage 0 for an area shot).
  void CancelReservation(int dmg, BookedShot& shot);

  void OnTakeDamage(int dmg, Rarity weaponRarity, Vec2 hitDirection, bool shouldStun, bool shouldKnockBack);
  void TakeDamageVFX(int dmg, Rarity weaponRarity);
  // Pushes along the shot's direction of travel, turned to within 45 degrees of
  // up (straight up when it has none).
  void ApplyKnockBack(Vec2 hitDirection, bool stunOnly);

  void DestoryEnemy();
  void HideHealthBar();
  void UnsubAndDestroy();

  void SetOwner(BasePool* owner) override;
  void OnExitPool() override {}
  void OnEnterPool() override {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Finds the parts on the object; runs once, from Awake or a first Init.
  void SetUpParts();
  const EnemyDataSO& Stats() const;
  void HandleDeath();
  void OnWallDestroyed();
  void PlaySpawnSequence();
  void StartAttackLoop();
  void StopAttackLoop();
  Routine AttackLoop();
  // Removes one booking of `shot`; false when it holds none.
  bool RemoveBooking(const BookedShot& shot);
  // The agent walks only while it is neither stopped nor frozen.
  void SetStopped(bool stopped);
  void SetCanMove(bool canMove);
  void SetAvoidance(bool on);
  void DespawnHealthBar();
  void SetAnimatorBool(const char* name, bool value);
  void SetAnimatorTrigger(const char* name);

  Transient<bool> partsSetUp_;
  Ref<HealthManager> health_;
  Ref<NavAgent> ai_;
  Ref<AnimationTrigger> animationTrigger_;
  Transient<std::shared_ptr<Material>> flashMaterial_;
  ScopedSubscription healthDeath_;
  ScopedSubscription trigger2_;
  ScopedSubscription wallFall_;
  Transient<Sequence> spawnSeq_;
  Transient<Sequence> flashSeq_;
  Transient<Sequence> knockBackTween_;
  Transient<RoutineHandle> attackLoop_;
  Transient<bool> attacking_;
  Transient<bool> stopped_;
  Transient<bool> canMove_;
  Transient<bool> wallFallen_;
  Transient<Ref<HealthBar>> healthBar_;  // shown from the first hit on
  Transient<float> timeTillDeath_;
  Transient<bool> isDestroying_;
  Ref<BasePool> owner_;
};

}  // namespace pg
