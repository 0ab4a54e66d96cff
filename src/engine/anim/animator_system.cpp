/*
 * Keeps the list of enabled animators and advances them by index. Each animator's slot_ holds its
 * place plus one, so Remove needs no search. While a pass runs, Remove only nulls the entry, which
 * keeps the indices steady, and the list is closed up afterwards.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/time/time.h"

namespace pg {

AnimatorSystem::AnimatorSystem(const Time& time) : time_(time) {}

void AnimatorSystem::OnUpdate() { Advance(time_.deltaTime()); }

void AnimatorSystem::Advance(float scaledDelta) {
  advancing_ = true;
  // By index: events may enable animators (appended, advanced this frame) or
  // disable them (left as holes until the pass ends).
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* animator = animators_[i]) animator->Advance(scaledDelta, operations_);
  advancing_ = false;
  if (holes_) Compact();
}

int AnimatorSystem::activeCount() const {
  return static_cast<int>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::Add(Animator& animator) {
  if (animator.slot_ > 0) return;
  animators_.push_back(&animator);
  animator.slot_ = static_cast<int>(animators_.size());
}

void AnimatorSystem::Remove(Animator& animator) {
  const int slot = animator.slot_;
  if (slot <= 0) return;
  animator.slot_ = 0;
  animators_[static_cast<size_t>(slot - 1)] = nullptr;
  holes_ = true;
  if (!advancing_) Compact();
}

// Closes the gaps in order and renumbers the slots: [A, null, B] becomes [A, B], and B's slot goes
// from 3 to 2.
void AnimatorSystem::Compact() {
  size_t kept = 0;
  for (Animator* animator : animators_) {
    if (!animator) continue;
    animators_[kept++] = animator;
    animator->slot_ = static_cast<int>(kept);
  }
  animators_.resize(kept);
  holes_ = false;
}

}  // namespace pg
