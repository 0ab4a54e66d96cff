#pragma once
// BoomerangProjectile: curves out to its target, passing through and hitting every
// enemy it touches, turns home at the target (or at the screen-edge wall) and
// flies back to its weapon, where it goes back to its pool. It steers in the
// physics step with a limited turn rate; its sideways pull fades near the point
// it flies to. Without a weapon to fly home to it goes back to the pool instead;
// past its life-time it turns home, and past twice that it ends.
#include "engine/tween/animation_curve.h"
#include "game/weapons/projectile.h"

namespace pg {

class BoomerangProjectile final : public ComponentOf<BoomerangProjectile, Projectile> {
 public:
  static constexpr float kCloseLineY = 5.5f;  // below it the target counts as close

  // Authored.
  float turnRate = 450;       // degrees per second
  float turnRateClose = 450;  // once the target is close
  float snapRange = 0.3f;
  float curveStrength = 4;
  float curveRadiusMax = 8;
  AnimationCurve falloff = AnimationCurve::EaseInOut(0, 1, 1, 0);
  Ref<GameObject> gfx;
  float spinSpeed = 720;  // degrees per second

  Ref<GameObject> owner;  // the weapon it flies back to; set at each launch
  bool isReturning = false;
  float side = 1;

  // Turns home; with no weapon left to return to it goes back to the pool.
  void StartReturn();

  void OnEnterPool() override;
  void OnFired() override;
  void Impact(Collider2D* other, bool useTimefailSafe) override;
  void HitProjectileWall() override { StartReturn(); }

  // Unit heading toward the point, pulled sideways by `towardSide`; zero when there.
  Vec2 CurvedHeading(Vec2 point, float towardSide) const;

 protected:
  void Move() override;

 private:
  void Steer(Vec2 heading, float dt);
  float activeTurnRate_ = 450;
};

}  // namespace pg
