#pragma once
// Squisher: squashes a weapon's graphic toward the side a piston struck and springs
// it back. Every part is an additive tween that goes out and back, so overlapping
// strikes add up and the graphic always returns to its rest scale and position.
#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"

namespace pg {

class Squisher final : public ComponentOf<Squisher> {
 public:
  // Its drawn size (the sprite's `size`) times its world scale measures the shift.
  Ref<SpriteRenderer> measureSprite;
  // A child counter-scaled so it keeps its size; optional.
  Ref<GameObject> unsquashedWeapon;
  float squashPercent = 0.2f;  // share of the size lost along the struck axis
  float duration = 0.1f;       // s for the whole squash and return
  Ease ease = Ease::OutQuad;

  float Half() const { return duration * 0.5f; }

  void HitRight() { Squash({1, 0}); }
  void HitLeft() { Squash({-1, 0}); }
  void HitUp() { Squash({0, 1}); }
  void HitDown() { Squash({0, -1}); }

 protected:
  void OnDestroy() override;

 private:
  void Squash(Vec2 side);
  Vec2 MeasuredSize() const;
};

}  // namespace pg
