/*
 * Tracks the arrows in flight: an arrow is listed when it is given its owner and struck off when
 * it enters the pool.
 */
#include "game/enemies/enemy_projectile_pool.h"

#include <algorithm>

namespace pg {

void EnemyProjectilePool::ReturnAllInFlight() {
  // Returning an arrow edits the list, so work on a copy.
  const std::vector<Ref<EnemyProjectile>> flying = inFlight_;
  // Emptied first, so the NoteReturned call behind a return finds nothing left to erase.
  inFlight_.clear();
  for (const Ref<EnemyProjectile>& arrow : flying) Return(arrow);
}

int EnemyProjectilePool::inFlightCount() const {
  return static_cast<int>(std::count_if(inFlight_.begin(), inFlight_.end(),
                                        [](const Ref<EnemyProjectile>& a) { return a.alive(); }));
}

void EnemyProjectilePool::NoteHandedOut(EnemyProjectile& arrow) {
  // An arrow given its owner again is still listed once.
  if (std::find(inFlight_.begin(), inFlight_.end(), Ref<EnemyProjectile>(&arrow)) == inFlight_.end())
    inFlight_.emplace_back(&arrow);
}

void EnemyProjectilePool::NoteReturned(EnemyProjectile& arrow) {
  std::erase(inFlight_, Ref<EnemyProjectile>(&arrow));
}

}  // namespace pg
