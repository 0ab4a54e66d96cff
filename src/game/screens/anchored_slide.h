#pragma once
// Slides of a UI object along one axis of its anchored position, as the side
// buttons and sheets move in and out. The tween targets the rect transform, so
// tween::Kill(rect) stops it, and it dies with the object.
#include "engine/tween/tween.h"

namespace pg {

class RectTransform;

enum class SlideAxis { X = 0, Y = 1 };

Tween SlideAnchored(RectTransform& rect, SlideAxis axis, float to, float duration, Ease ease);

}  // namespace pg
