#include "game/enemies/health_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pg {
namespace {

// Nearest whole number, halves to the even neighbour.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// Widened so a large value cannot overflow before the clamp.
int64_t SignedBy(int type, int value) { return type == 0 ? int64_t{value} : -int64_t{value}; }

int ClampHP(int64_t value, int maxHP) { return static_cast<int>(std::clamp<int64_t>(value, 0, maxHP)); }

}  // namespace

void HealthManager::Init(int maxHealth) {
  maxHP = std::max(1, maxHealth);
  currentHP = maxHP;
  SetFuture(maxHP);
  dead_ = false;
}

bool HealthManager::ReserveDamage(int dmg) {
  if (dead_) return true;
  if (dmg > 0) {
    latestHPBeforeReserved = futureHP;
    unclampedFuture_ -= dmg;
    futureHP = static_cast<int>(std::max<int64_t>(0, unclampedFuture_));
  }
  return futureHP <= 0;
}

void HealthManager::CancelReservation(int dmg) {
  if (dead_ || dmg <= 0) return;
  // Only the clamp at 0 is remembered: a give-back beyond the maximum (after
  // UnReserveDamage dropped the reservation) must not raise later reservations.
  unclampedFuture_ = std::min<int64_t>(unclampedFuture_ + dmg, maxHP);
  futureHP = ClampHP(unclampedFuture_, maxHP);
}

void HealthManager::UnReserveDamage() { SetFuture(currentHP); }

float HealthManager::TakeDamage(int dmg) {
  if (dmg <= 0 || dead_) return static_cast<float>(currentHP);
  currentHP = std::max(0, currentHP - dmg);
  // The full amount, even beyond the hit points left; future hit points stay.
  OnDamaged.Raise(static_cast<float>(dmg));
  if (ReachedDeathThreshold()) MarkDead();
  return static_cast<float>(currentHP);
}

bool HealthManager::ReachedDeathThreshold() const {
  if (diesAtZero) return currentHP <= 0;
  // The product in single precision: maximum 50 gives R(49.5) = 50, so it dies at 0.
  const float kept = 0.99f * static_cast<float>(maxHP);
  return currentHP <= maxHP - RoundHalfEven(kept);
}

void HealthManager::SetMaxHealth(int newMax, bool keepPercentage) {
  int currentRatio = 1;
  int futureRatio = 1;
  if (keepPercentage) {
    currentRatio = RoundHalfEven(static_cast<float>(currentHP) / static_cast<float>(maxHP));
    futureRatio = RoundHalfEven(static_cast<float>(futureHP) / static_cast<float>(maxHP));
  }
  maxHP = std::max(1, newMax);
  currentHP = std::clamp(currentRatio * maxHP, 0, maxHP);
  const int future = futureRatio * maxHP;
  if (future < 0) {
    SetFuture(0);
  } else {
    SetFuture(std::min(maxHP, future));
    if (futureHP > 0) dead_ = false;
  }
}

void HealthManager::Die() {
  if (!dead_) MarkDead();
}

void HealthManager::ModifyCurrent(int type, int value) {
  currentHP = ClampHP(currentHP + SignedBy(type, value), maxHP);
  if (currentHP <= 0 && !dead_) MarkDead();
}

void HealthManager::ModifyFuture(int type, int value) {
  SetFuture(ClampHP(futureHP + SignedBy(type, value), maxHP));
}

void HealthManager::MarkDead() {
  dead_ = true;
  // Subscribers (the enemy's and the wall's death handling) finish before the
  // hit that killed returns.
  OnDeath.Raise();
}

void HealthManager::SetFuture(int value) {
  futureHP = value;
  unclampedFuture_ = value;
}

}  // namespace pg
