#pragma once
// SwayToggler: a clip-event relay on a child of the sprite it sways. Each sway
// tilts its parent to one side and shrinks it a little, then brings it back
// upright; bosses sway less. Every sway varies its angle, times and scale by a
// small random amount, and a new sway replaces the running one.
#include "engine/object/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace pg {

class SwayToggler final : public ComponentOf<SwayToggler> {
 public:
  bool isBoss = false;
  float swayAngle = 7;       // degrees
  float swayTime = 0.3f;     // s
  float scaleFactor = 0.9f;  // uniform scale at the end of the sway
  float swayAngleBoss = 4;
  float swayTimeBoss = 0.25f;
  float scaleFactorBoss = 0.95f;
  float returnTime = 0.3f;  // s
  Ease swayEase = Ease::OutQuad;
  Ease returnEase = Ease::InOutQuad;
  float angleVariation = 1.5f;    // ± degrees
  float timeVariation = 0.05f;    // ± s on each duration
  float scaleVariation = 0.015f;  // ± on the scale

  void SwayToLeft() { DoSway(-1); }
  void SwayToRight() { DoSway(1); }

 private:
  void DoSway(float direction);

  Transient<Sequence> currentTween_;
};

}  // namespace pg
