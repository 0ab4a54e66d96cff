#pragma once
// The feedback button's two shared style assets: how a press feels (a haptic cue
// and a squeeze, shake or pop) and how the disabled state looks (sprite swap,
// colour tint or material swap). Buttons of one kind share one of each, so they
// behave alike.
#include <memory>
#include <string>

#include "engine/math/vec.h"

namespace pg {

class Material;

struct ButtonFeedback {
  enum class AnimationType { None = 0, Squeeze = 1, Shake = 2, Pop = 3 };
  enum class SqueezeDirection { Horizontal = 0, Vertical = 1 };
  struct SqueezeData {
    SqueezeDirection direction = SqueezeDirection::Horizontal;
    float ratio = 0.5f;  // the other axis moves by ratio times the force, the other way
  };
  struct AnimationData {
    AnimationType type = AnimationType::None;
    SqueezeData squeezeData;
    float force = 0.2f;  // punch size; degrees for a shake; shrink share for a pop
    float duration = 0.2f;
    int vibrato = 10;
    float elasticity = 1;
  };

  AnimationData interactableAnimation;     // an accepted press
  AnimationData nonInteractableAnimation;  // a refused one
};

struct ButtonTransition {
  enum class Transition { SpriteSwap = 0, ColorTintOnly = 1, MaterialSwap = 2 };
  struct SpriteSwapData {
    std::string disabledSprite;  // empty: none
  };
  struct MaterialSwapData {
    std::shared_ptr<Material> grayscaleMaterial;
    bool colorTintText = false;
  };
  struct ColorTintData {
    Color defaultColor{1, 1, 1, 1};
    Color disabledColorText{0.9f, 0.1f, 0.1f, 1};
    Color disabledColor{1, 1, 1, 0.6f};
  };

  Transition transition = Transition::SpriteSwap;
  SpriteSwapData spriteSwap;
  MaterialSwapData materialSwap;
  ColorTintData colorTint;
};

}  // namespace pg
