/*
 * Moves a reward from where it pops out to its counter. DrawHop only picks the hop's numbers and
 * BuildFlight only builds the tween; playing them is left to the caller. ReplaceSequence keeps the
 * running animation in seq_, so Return and OnEnterPool can kill it.
 */
#include "game/vfx/flying_reward.h"

#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_world_point.h"

namespace pg {

FlyingReward::Hop FlyingReward::DrawHop(Vec2 from, Vec2 direction) const {
  const float range = GameRandom().Range(distanceRange.x, distanceRange.y);
  const float height = GameRandom().Range(heightRange.x, heightRange.y);
  const float time = GameRandom().Range(minFlightTime, maxFlightTime);
  return {{from + direction * range, 0}, height, time};
}

bool FlyingReward::BuildFlight(Vec2 from, Tween& flight) {
  const GameObject* target = collectTarget.TryGet();
  if (!target) {
    Return();
    return false;
  }
  Transform& t = transform();
  // A counter drawn on the screen canvas is reached where it shows over the world.
  const Vec2 targetPoint = UiWorldPoint(*target).value_or(target->transform().position().xy());
  const Vec3 end{targetPoint, t.position().z};
  const Vec3 start{from, 0};
  // Pushed 2 units off the midpoint in a random direction, so flights from one spot take different
  // curves.
  const Vec3 middle = (start + end) * 0.5f + GameRandom().OnUnitSphere() * 2;
  // Timed by the two straight legs: 5 + 5 units at speed 20 give 0.5 s.
  const float duration = ((middle - start).Magnitude() + (end - middle).Magnitude()) / collectSpeed;
  Ref<FlyingReward> self(*this);
  flight = tween::Path(t, {middle, end}, duration, 10).SetEase(Ease::InCubic).OnComplete([self] {
    if (FlyingReward* r = self.TryGet()) r->Collected();
  });
  return true;
}

void FlyingReward::ReplaceSequence(Sequence seq) {
  seq_.Kill();
  seq.SetLink(gameObject());
  seq_ = seq;
}

void FlyingReward::Return() {
  seq_.Kill();
  ReturnToOwner();
}

void FlyingReward::OnEnterPool() {
  seq_.Kill();
  gameObject().SetActive(false);
}

}  // namespace pg
