/*
 * Collects one shrink tween per child into a single sequence, which also serves as the busy flag:
 * while it is active, another request returns at once and its callback is dropped.
 */
#include "game/effects/animate_and_destroy.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/tween/transform_tweens.h"

namespace pg {

void AnimateAndDestroy::Play(std::function<void()> onComplete) {
  if (sequence_.IsActive()) return;
  Sequence seq = tween::MakeSequence();
  for (const Ref<GameObject>& parentRef : parents) {
    GameObject* parent = parentRef.TryGet();
    if (!parent) continue;
    // A snapshot, so destroying a child cannot disturb the walk.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : parent->transform().children()) children.emplace_back(&child->gameObject());
    for (const Ref<GameObject>& childRef : children) {
      GameObject& child = *childRef;
      // Joined tweens run side by side, so more children do not lengthen the sequence. The
      // callback holds a handle, not a pointer, because the child may already be gone when its
      // shrink ends.
      seq.Join(tween::Scale(child.transform(), 0.0f, animationDuration).SetEase(ease).OnComplete([childRef] {
        if (GameObject* g = childRef.TryGet()) g->scene()->Destroy(*g);
      }));
    }
  }
  seq.OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  seq.SetLink(gameObject());
  sequence_ = seq;
}

}  // namespace pg
