#pragma once
// A tween of a rect transform's anchored Y, the way screens slide their parts
// (the layout places a rect from its anchored position, not its transform).
#include "engine/tween/tween.h"

namespace pg {

class RectTransform;

// Targets the rect's transform (tween::Kill on it stops the slide); dies with it.
Tween TweenAnchoredY(RectTransform& rect, float to, float duration);

}  // namespace pg
