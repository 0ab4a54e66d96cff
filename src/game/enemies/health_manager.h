#pragma once
// HealthManager: the hit points of an enemy or of the wall. Beside the current
// hit points it keeps future hit points, what remains once every shot already in
// flight has landed: weapons reserve their damage when they fire so targeting can
// skip enemies that are already doomed. Damage counts when a shot lands.
#include <cstdint>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace pg {

class HealthManager final : public ComponentOf<HealthManager> {
 public:
  int maxHP = 0;      // at least 1 after Init
  int currentHP = 0;  // 0..maxHP
  int futureHP = 0;   // 0..maxHP
  Ref<GameObject> healthBarPosition;  // the point an attached health bar follows
  // Set by the wall's controller: the wall dies at 0, an enemy keeps a 1 % margin.
  bool diesAtZero = false;
  int latestHPBeforeReserved = 0;  // futureHP just before the latest reservation

  Event<float> OnDamaged;  // after each accepted hit, with the damage passed in
  Event<> OnDeath;         // once per life

  bool WillDie() const { return futureHP <= 0; }
  bool Dead() const { return dead_; }

  void Init(int maxHealth);
  // Returns whether the future hit points are then at 0 (always true once dead).
  bool ReserveDamage(int dmg);
  // The exact inverse of ReserveDamage(dmg), for a reserved shot that missed:
  // gives back only that shot's share, even when the reservation was clamped at 0.
  void CancelReservation(int dmg);
  // Drops every pending reservation: future hit points become the current ones.
  void UnReserveDamage();
  // Applies a landed hit and returns the current hit points after it.
  float TakeDamage(int dmg);
  void SetMaxHealth(int newMax, bool keepPercentage);
  void Die();
  // Type 0 adds `value`, any other type subtracts it.
  void ModifyCurrent(int type, int value);
  void ModifyFuture(int type, int value);

 private:
  bool ReachedDeathThreshold() const;
  void MarkDead();
  // Sets futureHP and forgets the pending reservations' unclamped sum.
  void SetFuture(int value);

  bool dead_ = false;
  // futureHP before clamping at 0, so a cancelled reservation gives back exactly
  // what it took even when several reservations overshoot the hit points.
  int64_t unclampedFuture_ = 0;
};

}  // namespace pg
