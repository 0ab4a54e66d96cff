/*
 * Plays each sway as one sequence on the parent's transform: rotation and scale move together,
 * first out, then back.
 */
#include "game/enemies/sway_toggler.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/tween/transform_tweens.h"

namespace pg {

void SwayToggler::DoSway(float direction) {
  GameObject* parent = gameObject().parent();
  if (!parent) {
    log::Warning("SwayToggler: No parent to apply sway to.", this);
    return;
  }
  // The running sway may be stopped halfway. That leaves no lasting tilt, because the new sequence
  // ends at rotation 0 and scale 1 whatever pose it starts from.
  currentTween_.Kill();
  const float angle = isBoss ? swayAngleBoss : swayAngle;
  const float time = isBoss ? swayTimeBoss : swayTime;
  const float scale = isBoss ? scaleFactorBoss : scaleFactor;
  // Drawn in this order so a seed gives the same sway everywhere.
  Random& random = GameRandom();
  const float a = random.Range(-angleVariation, angleVariation);
  const float t1 = random.Range(-timeVariation, timeVariation);
  const float t2 = random.Range(-timeVariation, timeVariation);
  const float v = random.Range(-scaleVariation, scaleVariation);

  Transform& target = parent->transform();
  Sequence s = tween::MakeSequence();
  // Swaying left with a = 1, t1 = 0.02 and v = 0.01, an ordinary enemy turns to (7 + 1) * -1 = -8
  // degrees and shrinks to 0.91 in 0.32 s.
  s.Append(tween::LocalRotate(target, {0, 0, (angle + a) * direction}, time + t1).SetEase(swayEase))
      .Join(tween::Scale(target, scale + v, time + t1).SetEase(swayEase))
      .Append(tween::LocalRotate(target, {0, 0, 0}, returnTime + t2).SetEase(returnEase))
      .Join(tween::Scale(target, 1, returnTime + t2).SetEase(returnEase));
  currentTween_ = s;
}

}  // namespace pg
