/*
 * Moves and stretches a three-piece backdrop. Each view's height is computed from an anchor object
 * plus a stretch or board size, and the slides share one helper that replaces the movement in
 * progress. The stretch is a plain number, middleScale, which RefreshScale turns into the pieces'
 * scale and positions, so code that changes the number or swaps the pieces calls it afterwards.
 */
#include "game/effects/environment_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"

namespace pg {
namespace {

constexpr float kAlreadyThere = 0.001f;  // world units

// A missing anchor counts as height 0.
float WorldY(const Ref<GameObject>& g) { return g ? g->transform().position().y : 0.0f; }

void ShowOnlyChild(GameObject* parent, int index) {
  if (!parent) return;
  const std::vector<Transform*>& children = parent->transform().children();
  for (size_t i = 0; i < children.size(); ++i)
    children[i]->gameObject().SetActive(static_cast<int>(i) == index);
}

GameObject* Child(GameObject* parent, int index) {
  if (!parent || index >= parent->transform().childCount()) return nullptr;
  return &parent->transform().GetChild(index)->gameObject();
}

}  // namespace

// Both stretch values are overwritten here, whatever the scene holds. They are set before the
// slide because HomeY reads startMiddleScale: an anchor at y = -3 gives -3 + 2 + 2 = 1.
void EnvironmentController::OnInitialized() {
  middleScale = 2;
  startMiddleScale = 2;
  RefreshScale();
  MoveToHomePosition();
}

// Uses the home stretch, not the current one, so the goal is right even while the column is still
// stretched for another view.
float EnvironmentController::HomeY() const { return WorldY(mainMenuTarget) + startMiddleScale + 2; }
float EnvironmentController::BuildingSetupY() const { return WorldY(buildingSetupTarget) + cahcedSize + 1; }
float EnvironmentController::BattleY() const { return WorldY(battleTarget) + middleScale + 2; }

Tween EnvironmentController::SlideTo(float y, float duration) {
  GameObject* parent = environmentParent.TryGet();
  if (!parent) return {};
  Transform& t = parent->transform();
  // Two slides on one transform would both write its y. SetTarget below registers the new tween
  // under the same transform, which is how the next call finds it here.
  tween::Kill(t);
  return tween::MoveY(t, y, duration).SetEase(Ease::OutQuad).SetTarget(t);
}

Tween EnvironmentController::MoveToHomePosition(float duration) { return SlideTo(HomeY(), duration); }

Tween EnvironmentController::MoveToBattleTarget() { return SlideTo(BattleY(), moveDuration); }

Tween EnvironmentController::MoveToBuildingSetupPosition(float size) {
  // Must be stored before the slide, since BuildingSetupY reads it: an anchor at 0 and a size of 3
  // give a goal of 4.
  cahcedSize = size;
  return SlideTo(BuildingSetupY(), moveDuration);
}

Tween EnvironmentController::MoveToBuildingSetupPosition() {
  const GameObject* parent = environmentParent.TryGet();
  if (!parent || std::abs(parent->transform().position().y - BuildingSetupY()) < kAlreadyThere) return {};
  return SlideTo(BuildingSetupY(), moveDuration);
}

// Animates the number and reapplies it to the pieces at each step. The tween is not targeted at
// the parent's transform, so the kill in SlideTo is not aimed at it. The lambdas hold a handle
// because they may be called after this component is gone.
Tween EnvironmentController::StretchTo(float targetScale, float duration, Ease ease) {
  Ref<EnvironmentController> self(*this);
  return tween::To<float>([self] { return self ? self->middleScale : 0.0f; },
                          [self](float v) {
                            if (EnvironmentController* e = self.TryGet()) {
                              e->middleScale = v;
                              e->RefreshScale();
                            }
                          },
                          targetScale, duration)
      .SetEase(ease)
      .SetLink(gameObject());
}

Tween EnvironmentController::TweenMiddleScale(float targetScale, Ease ease) {
  return StretchTo(targetScale, moveDuration, ease);
}

Tween EnvironmentController::TweenMiddleScaleToHome(float duration) {
  return StretchTo(startMiddleScale, duration, Ease::OutQuad);
}

// All three pieces must exist, otherwise none is touched. With middleScale 3 the middle gets y
// scale 3, the top sits at local y 3 and the bottom at -3; x and z are kept.
void EnvironmentController::RefreshScale() {
  GameObject *t = top.TryGet(), *m = middle.TryGet(), *b = bottom.TryGet();
  if (!t || !m || !b) return;
  Vec3 scale = m->transform().localScale();
  scale.y = middleScale;
  m->transform().SetLocalScale(scale);
  Vec3 p = t->transform().localPosition();
  p.y = middleScale;
  t->transform().SetLocalPosition(p);
  p = b->transform().localPosition();
  p.y = -middleScale;
  b->transform().SetLocalPosition(p);
}

void EnvironmentController::SetEnvironment(int index) {
  // A saved index from another version of the game may name a look that is not there.
  int looks = static_cast<int>(environmentColors.size());
  for (GameObject* parent : {environmentPropsParent.TryGet(), baseTopsParent.TryGet(), middleParent.TryGet(),
                             baseBottomParent.TryGet()})
    if (parent) looks = std::min(looks, parent->transform().childCount());
  // Also keeps the clamp valid, as its upper bound must not fall below 0. The smallest count wins:
  // with 3 colours and 3 children under each parent but one, which has 2, looks is 2 and index 5
  // becomes 1.
  if (looks <= 0) return;
  const int i = std::clamp(index, 0, looks - 1);
  for (GameObject* parent : {environmentPropsParent.TryGet(), baseTopsParent.TryGet(), middleParent.TryGet(),
                             baseBottomParent.TryGet()})
    ShowOnlyChild(parent, i);
  // The references follow the look now shown, so later stretches act on visible pieces. The
  // refresh gives the newly chosen pieces the current stretch, which they may have missed while
  // hidden.
  if (GameObject* m = Child(middleParent.TryGet(), i)) middle = m;
  if (GameObject* b = Child(baseBottomParent.TryGet(), i)) bottom = b;
  RefreshScale();
  if (Camera* cam = camera.TryGet()) cam->backgroundColor = environmentColors[static_cast<size_t>(i)];
}

void EnvironmentController::SetPosition(Vec2 pos) {
  GameObject* parent = environmentParent.TryGet();
  if (!parent) return;
  // A slide still running would overwrite the new position on its next step.
  tween::Kill(parent->transform());
  parent->transform().SetPosition({pos, 0});
}

}  // namespace pg
