/*
 * Squashes the object along the struck side and back, using joined scale and move tweens of equal
 * length. An optional child gets the inverse scale so that it keeps its size.
 */
#include "game/weapons/squisher.h"

#include <cmath>

#include "engine/tween/transform_tweens.h"

namespace pg {

Vec2 Squisher::MeasuredSize() const {
  const SpriteRenderer* sprite = measureSprite.TryGet();
  if (!sprite) return {};
  Vec3 scale = sprite->transform().lossyScale();
  return {sprite->size.x * std::fabs(scale.x), sprite->size.y * std::fabs(scale.y)};
}

void Squisher::Squash(Vec2 side) {
  const float s = squashPercent;
  const float ax = std::fabs(side.x), ay = std::fabs(side.y);
  const Vec3 squash{-ax * s, -ay * s, 0};
  // Restores the child's size under the shrunk parent: 1 / (1 - a s) - 1.
  auto counter = [s](float a) { return a > 0.001f ? (a * s) / (1 - a * s) : 0.0f; };
  // At s = 0.2 and a full side the parent shrinks to 0.8 and the child gains 0.25: 0.8 * 1.25 = 1.
  // Needs a * s below 1.
  const Vec3 unsquash{counter(ax), counter(ay), 0};
  const Vec2 size = MeasuredSize();
  // Keeps the struck edge in place while the opposite edge moves toward it.
  const Vec3 shift{side.x * size.x * s * 0.5f, side.y * size.y * s * 0.5f, 0};

  Transform& t = transform();
  Sequence seq = tween::MakeSequence().SetTarget(t);
  seq.Join(tween::BlendableScale(t, squash, Half()).SetEase(ease).SetLoops(2, LoopType::Yoyo));
  seq.Join(tween::BlendableMove(t, shift, Half()).SetEase(ease).SetLoops(2, LoopType::Yoyo));
  if (GameObject* child = unsquashedWeapon.TryGet())
    seq.Join(tween::BlendableScale(child->transform(), unsquash, Half()).SetEase(ease).SetLoops(2, LoopType::Yoyo));
}

// The sequence targets this transform, so it must not outlive it.
void Squisher::OnDestroy() { tween::Kill(transform()); }

}  // namespace pg
