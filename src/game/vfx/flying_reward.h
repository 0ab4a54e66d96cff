#pragma once
// FlyingReward: the part shared by the elements that carry a reward to its
// counter: the hop out of the point it pops from and the curved flight to the
// target, after which Collected runs. One animation runs at a time: a new one
// kills the old.
#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/vfx/vfx_element.h"

namespace pg {

class FlyingReward : public VFXElement {
 public:
  Vec2 distanceRange{0.5f, 1.4f};  // hop length, world units
  Vec2 heightRange{0.3f, 1.2f};    // hop height
  float scaleInTime = 0.3f;
  float minFlightTime = 0.25f;  // hop time range
  float maxFlightTime = 0.45f;
  float collectSpeed = 20;  // flight to the counter, units per second
  Ref<GameObject> collectTarget;  // a world object or a UI icon (reached where it is drawn)
  int amount = 0;

  void OnEnterPool() override;

 protected:
  struct Hop {
    Vec3 landing;
    float height, time;
  };
  // A hop from `from` in `direction`, its length, height and time drawn from the ranges.
  Hop DrawHop(Vec2 from, Vec2 direction) const;
  // The flight from `from` to the target, completing with Collected; null (and the
  // element back in its pool) when the target is gone.
  bool BuildFlight(Vec2 from, Tween& flight);
  void ReplaceSequence(Sequence seq);
  // Back to the pool, with the running animation killed.
  void Return();
  virtual void Collected() = 0;

  Transient<Sequence> seq_;
};

}  // namespace pg
