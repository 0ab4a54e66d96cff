#pragma once
// BombCannonProjectile: a bomb lobbed to where its target stood. Its graphic spins
// and swells on the way; where it lands it damages and stuns every enemy within
// its blast radius, then explodes shortly after and goes back to its pool. It
// never hits by contact, and it lands at once when the battle ends.
#include <vector>

#include "engine/object/transient.h"
#include "engine/routine/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "game/weapons/projectile.h"

namespace pg {

class BombCannonProjectile final : public ComponentOf<BombCannonProjectile, Projectile> {
 public:
  static constexpr float kBlastRadius = 1.5f;

  // Authored.
  Ref<GameObject> gfx;      // the graphic that spins and swells; none: nothing turns
  float bombSpeed = 8;      // units per second along the ground
  float rotationSpeed = 10;  // a full turn takes rotationSpeed / 10 seconds
  float maxScale = 1.5f;
  AnimationCurve movementCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve scaleCurve = AnimationCurve::EaseInOut(0, 1, 1, 0);

  bool isRotating = false;
  bool isMoving = false;

  void OnEnterPool() override;
  void OnFired() override;
  void Impact(Collider2D* other, bool useTimefailSafe) override;

 protected:
  void Move() override;

 private:
  void StartFlight();
  void StartSpin();
  void Explode();
  Routine ExplodeAfter(float seconds);

  Transient<Sequence> moveSequence_;
  Transient<Tween> rotateTweener_;
  bool landed_ = false;  // the blast of this flight has been dealt
  bool gfxRestKnown_ = false;
  Vec3 gfxRestScale_{1, 1, 1};
  Quat gfxRestRotation_;
};

}  // namespace pg
