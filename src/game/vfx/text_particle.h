#pragma once
// TextParticle: a short text that pops out of a point, hops sideways, tilts and
// shrinks away (0.5 s with the defaults), then returns to its pool.
// DamageParticle is the kind the battle's damage numbers take from the pool.
#include <string>

#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/tween.h"
#include "game/vfx/vfx_element.h"

namespace pg {

class TextRenderer;

class TextParticle : public VFXElement {
 public:
  Ref<TextRenderer> tmpText;
  Vec2 distanceRange{0.4f, 1.0f};  // sideways hop, world units
  Vec2 heightRange{0.6f, 1.4f};
  float scaleInTime = 0.2f;  // also when the shrink starts
  float flightTime = 0.45f;
  float scaleOutTime = 0.3f;

  // Shows `value` in `col` at `fontSize` and plays the hop from `worldPos`.
  void Init(const std::string& value, Vec2 worldPos, Color col, float fontSize);

  void OnExitPool() override;
  void OnEnterPool() override;

 private:
  void Return();
  Transient<Sequence> seq_;
};

class DamageParticle final : public ComponentOf<DamageParticle, TextParticle> {};

}  // namespace pg
