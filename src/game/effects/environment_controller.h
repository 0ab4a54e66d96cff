#pragma once
// EnvironmentController: the backdrop column the playfield sits on: a top piece,
// a middle piece stretched to the board's height and a bottom piece under one
// parent, plus decor. It slides the parent (its world y only) between the home,
// building-setup and battle views, stretches the middle, and switches between the
// three looks (decor, pieces and the camera's background colour).
// Every slide kills the running slide, eases OutQuad and returns its tween; the
// stretch tweens run alongside the slides.
#include <vector>

#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace pg {

class Camera;

class EnvironmentController final : public MonoSingleton<EnvironmentController> {
 public:
  // Scene values.
  Ref<GameObject> environmentParent;
  Ref<GameObject> mainMenuTarget, buildingSetupTarget, battleTarget;  // view anchors, by world y
  Ref<GameObject> top, middle, bottom;
  // One child per look, in look order.
  Ref<GameObject> environmentPropsParent, baseTopsParent, middleParent, baseBottomParent;
  float moveDuration = 0.5f;
  Ref<Camera> camera;
  std::vector<Color> environmentColors;  // camera background per look

  // The column's stretch: the middle's y scale and the top and bottom pieces'
  // distance from the parent.
  float middleScale = 1;
  float startMiddleScale = 2;  // the home view's stretch
  float cahcedSize = 0;        // board height of the last sized setup slide

  Tween MoveToHomePosition() { return MoveToHomePosition(moveDuration); }
  Tween MoveToHomePosition(float duration);
  Tween MoveToBattleTarget();
  // To the setup view of a board `size` high, remembered for the next setup slides.
  Tween MoveToBuildingSetupPosition(float size);
  // To the setup view of the remembered board. Already there, it starts nothing and
  // returns an inactive tween: the caller then goes on at once.
  Tween MoveToBuildingSetupPosition();
  Tween TweenMiddleScale(float targetScale, Ease ease);
  Tween TweenMiddleScaleToHome(float duration);
  void RefreshScale();
  // Shows look `index` (clamped to the looks there are).
  void SetEnvironment(int index);
  void SetPosition(Vec2 pos);

  float HomeY() const;
  float BuildingSetupY() const;
  float BattleY() const;

 protected:
  void OnInitialized() override;

 private:
  Tween SlideTo(float y, float duration);
  Tween StretchTo(float targetScale, float duration, Ease ease);
};

}  // namespace pg
