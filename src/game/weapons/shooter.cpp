#include "game/weapons/shooter.h"

#include "game/board/board_cell_data.h"
#include "game/board/pipe.h"
#include "game/board/piston_logic.h"
#include "game/weapons/weapon.h"

namespace pg {

void Shooter::Init(const WeaponDataSO* data, Weapon* owner) {
  weaponData = data;
  weapon = owner;
  currentState = State::Idle;
}

void Shooter::SetNumberOfAttachedPipes(int num, const std::vector<Pipe*>* attachedPipes) {
  numberOfAttachedPipes = num;
  cachedAttachedPipes.clear();
  if (attachedPipes)
    for (Pipe* p : *attachedPipes) cachedAttachedPipes.emplace_back(p);
  if (num != 0) currentState = State::Charging;
}

// Still minimal: the shot bookkeeping, aiming and targeting come with the weapons.
void Shooter::Fire(Enemy*) { currentState = State::Firing; }
void Shooter::LookAtTarget() {}
void Shooter::RequestFire() {}
Enemy* Shooter::GetTargetEnemy() const { return nullptr; }

void Shooter::ResetCharge() {
  chargeProgress = 0;
  currentState = State::Charging;
  charging = true;
}

void Shooter::SwitchIdleState() {
  currentState = State::Idle;
  chargeProgress = 0;
}

void Shooter::NotifyPistonBottomCheck() {
  if (cachedAttachedPipes.empty()) return;
  Weapon* owner = weapon.get();
  float height = owner ? static_cast<float>(owner->stackedWeapons) * BoardCellData::kStackStep : 0;
  for (const Ref<Pipe>& p : cachedAttachedPipes) {
    Pipe* pipe = p.TryGet();
    PistonLogic* pistons = pipe ? pipe->pistonLogic.get() : nullptr;
    if (!pistons) continue;
    PistonLogic::Piston* facing = pistons->GetCorrectPiston(transform().position());
    if (facing && facing->location == Enums::Location::Bottom) pistons->RecalculateBottom(height);
  }
}

}  // namespace pg
