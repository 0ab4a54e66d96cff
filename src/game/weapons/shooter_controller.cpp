#include "game/weapons/shooter_controller.h"

#include <algorithm>

#include "game/board/board_controller.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/flow/battle_state.h"
#include "game/flow/game_flow_queries.h"
#include "game/weapons/weapon.h"

namespace pg {
namespace {

// The shooter of a weapon that still stands on the board: not destroyed, not
// going at the end of the frame, not put away inactive.
Shooter* ShooterInPlay(const Ref<Weapon>& ref) {
  Weapon* w = ref.TryGet();
  if (!w || w->destroyPending() || w->gameObject().destroyPending() || !w->gameObject().activeInHierarchy())
    return nullptr;
  Shooter* s = w->shooter.TryGet();
  return s && !s->destroyPending() && s->enabled() ? s : nullptr;
}

}  // namespace

void ShooterController::OnInitialized() {
  weapons.clear();
  if (EnemyWaveController* waves = EnemyWaveController::Instance()) waves->SetArmedBoard(this);
}

void ShooterController::OnDestroy() {
  if (EnemyWaveController::IsInitialized()) EnemyWaveController::Instance()->SetArmedBoard(nullptr);
}

void ShooterController::AddShooter(Weapon* shooter) { weapons.emplace_back(shooter); }

void ShooterController::AddShootersOnBoard(const BoardController& board) {
  for (const auto& [id, record] : board.boardCells)
    if (record->cellType == BoardCellType::Weapon)
      if (auto* weapon = dynamic_cast<Weapon*>(record->Building())) AddShooter(weapon);
  SortShooters();
}

void ShooterController::SortShooters() {
  std::vector<Ref<Weapon>> sorted = weapons;
  auto damageOf = [](const Ref<Weapon>& w) { return w ? w.TryGet()->GetDamage() : 0; };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const Ref<Weapon>& a, const Ref<Weapon>& b) { return damageOf(a) > damageOf(b); });
  weapons = std::move(sorted);
  for (const Ref<Weapon>& w : weapons)
    if (Weapon* weapon = w.TryGet())
      if (Shooter* s = weapon->shooter.TryGet()) s->ResetCharge();
}

int ShooterController::FedStackTotal() const {
  int total = 0;
  for (const Ref<Weapon>& w : weapons)
    if (const Weapon* weapon = w.TryGet(); weapon && weapon->IsFed()) total += weapon->totalStackedWeapons;
  return total;
}

void ShooterController::StopAllShooters() {
  for (size_t i = 0; i < weapons.size(); ++i)
    if (Weapon* weapon = weapons[i].TryGet())
      if (Shooter* s = weapon->shooter.TryGet()) s->StopFiring();
}

void ShooterController::Update() {
  if (!GameFlowIsIn<IBattle>()) return;
  // By index with the length read anew: a shot may change the list. Each step
  // asks again whether the weapon is still in play, since an earlier weapon's
  // shot (or its own aim) may have destroyed or pooled it.
  for (size_t i = 0; i < weapons.size(); ++i) {
    const Ref<Weapon> weapon = weapons[i];
    if (Shooter* s = ShooterInPlay(weapon)) s->LookAtTarget();
    if (Shooter* s = ShooterInPlay(weapon)) s->RequestFire();
  }
}

}  // namespace pg
