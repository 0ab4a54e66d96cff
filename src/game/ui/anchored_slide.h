#pragma once
// Slides of a UI object along one axis of its anchored position, as screens move
// their parts in and out (the layout places a rect from its anchored position, not
// from its transform). The tween targets the rect transform, so tween::Kill(rect)
// stops it, and it dies with the object.
#include "engine/tween/tween.h"

namespace pg {

class RectTransform;

enum class SlideAxis { X = 0, Y = 1 };

Tween SlideAnchored(RectTransform& rect, SlideAxis axis, float to, float duration, Ease ease);

// Places the rect at `at` along the axis at once, keeping the other coordinate.
void PlaceAnchored(RectTransform& rect, SlideAxis axis, float at);

}  // namespace pg
