#pragma once
// AnimateAndDestroy: clears a set of objects away: every child of the listed
// parents shrinks to nothing at the same time and is destroyed, then the callback
// runs. A clear-away asked for while one runs is ignored, so its callback (the
// board's rebuild, say) runs once.
#include <functional>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace pg {

class AnimateAndDestroy final : public ComponentOf<AnimateAndDestroy> {
 public:
  float animationDuration = 0.3f;  // each child's shrink
  Ease ease = Ease::InBack;
  std::vector<Ref<GameObject>> parents;  // scene values, cleared in order

  // Children added during the shrink stay. `onComplete` may be empty.
  void Play(std::function<void()> onComplete);
  bool isPlaying() const { return sequence_.IsActive(); }

 private:
  Transient<Sequence> sequence_;
};

}  // namespace pg
