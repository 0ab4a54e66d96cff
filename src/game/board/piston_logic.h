#pragma once
// PistonLogic: the pistons of a weapon pipe, one per closed side. The shooter of a
// fed weapon finds the piston facing it (GetCorrectPiston) and extends, strikes and
// retracts it. Lives on a child of the weapon pipe, whose local y axis runs across
// the pipe toward its closed sides.
#include <vector>

#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "game/core/enums.h"

namespace pg {

class PistonLogic final : public ComponentOf<PistonLogic> {
 public:
  // Body travel at which a piston counts as fully out (touching a weapon).
  static constexpr float kFullTravel = 0.5f;
  static constexpr float kBottomMaskRest = -1.4f;

  struct Piston {
    Ref<GameObject> parent;  // the body, moved along its local y
    Ref<GameObject> piston;  // the rod the shooter strikes
    Vec2 pistonMinMaxLocation{0.32f, 0.5f};
    Enums::Location location = Enums::Location::Bottom;
    bool active = false;
    Ref<PistonLogic> pistonLogic;
  };

  std::vector<Piston> pistons;
  Ref<GameObject> bottomMaskHelper;

  void Init();
  // Moves the body of `piston` to `travel` (toward its side) over `duration`.
  // `bottomMaskPs` is accepted for the shooter's sake and not used here.
  void AnimatePiston(Piston* piston, float travel, float bottomMaskPs, float duration, Ease ease);
  void RecalculateBottom(float bottomMaskPs);
  // The first piston on the weapon's side of the pipe, or null (logged).
  Piston* GetCorrectPiston(Vec3 weaponLocation);

 protected:
  void OnDestroy() override;
};

}  // namespace pg
