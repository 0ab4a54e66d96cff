#pragma once
// BookedShot: what an enemy knows of a shot in flight that booked damage on it.
// The enemy that takes the booking sets the hit callback; the shot calls it with
// the enemy it struck at every hit. Projectiles implement it, so the enemies never
// depend on the weapons. An enemy keeps bookings only as identities: it compares
// them and never calls through one it did not just receive.
#include <functional>

namespace pg {

class Enemy;

class BookedShot {
 public:
  // (this shot, the enemy it struck: null when what it struck is no enemy)
  using HitCallback = std::function<void(BookedShot& shot, Enemy* struck)>;
  HitCallback onProjectileHit;

 protected:
  ~BookedShot() = default;
};

}  // namespace pg
