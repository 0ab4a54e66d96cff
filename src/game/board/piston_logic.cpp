/*
 * Places the pistons of a weapon pipe at rest, picks the one that faces a weapon and slides its
 * body out or back. The work is done in the pipe's local space, where the sign of y tells the two
 * sides apart, so the pipe's rotation does not matter.
 */
#include "game/board/piston_logic.h"

#include "engine/log/log.h"
#include "engine/math/approx.h"
#include "engine/object/scene.h"
#include "engine/tween/transform_tweens.h"

namespace pg {
namespace {

// Pistons on the left and top sides extend along +y of the pipe, the others along -y.
bool ExtendsAlongPositiveY(Enums::Location side) {
  return side == Enums::Location::Left || side == Enums::Location::Top;
}

}  // namespace

void PistonLogic::Init() {
  if (GameObject* mask = bottomMaskHelper.get()) mask->transform().SetLocalPosition({0, kBottomMaskRest, 0});
  for (Piston& p : pistons) {
    if (GameObject* body = p.parent.get()) body->transform().SetLocalPosition({0, 0, 0});
    p.pistonLogic = this;
    p.active = false;
    if (GameObject* rod = p.piston.get()) rod->transform().SetLocalPosition({0, 0, 0});
  }
}

void PistonLogic::AnimatePiston(Piston* piston, float travel, float /*bottomMaskPs*/, float duration,
                                Ease ease) {
  if (!piston) return;
  // Only a move to full travel counts as active; any other target, such as a retraction to 0,
  // clears the flag as soon as the move begins.
  piston->active = math::Approximately(travel, kFullTravel);
  GameObject* body = piston->parent.get();
  if (!body) return;
  float y = ExtendsAlongPositiveY(piston->location) ? travel : -travel;
  // The running move is killed first so that two tweens never pull the same body. A travel of 0.5
  // ends at y 0.5 for Top and at -0.5 for Bottom.
  tween::Kill(body->transform());
  tween::LocalMoveY(body->transform(), y, duration).SetEase(ease);
}

void PistonLogic::RecalculateBottom(float bottomMaskPs) {
  GameObject* mask = bottomMaskHelper.get();
  if (!mask) return;
  // An offset of 0.3 puts the mask at -1.1; zero or a negative value leaves it at rest at -1.4.
  float y = bottomMaskPs > 0 ? bottomMaskPs + kBottomMaskRest : kBottomMaskRest;
  mask->transform().SetLocalPosition({0, y, 0});
}

PistonLogic::Piston* PistonLogic::GetCorrectPiston(Vec3 weaponLocation) {
  // A weapon at local y -1 gets the first Right or Bottom piston, while a y of exactly 0 matches
  // none. The result points into the pistons vector, so it must not be kept across a change to
  // that vector.
  float y = transform().InverseTransformPoint(weaponLocation).y;
  for (Piston& p : pistons) {
    const bool positive = ExtendsAlongPositiveY(p.location);
    if ((y > 0 && positive) || (y < 0 && !positive)) return &p;
  }
  log::Error("Couldn't find piston", this);
  return nullptr;
}

void PistonLogic::OnDestroy() {
  if (pistons.empty()) return;
  if (GameObject* body = pistons.front().parent.get()) tween::Kill(body->transform());
}

}  // namespace pg
