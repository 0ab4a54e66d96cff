#include "game/weapons/shooter_controller.h"

#include "game/board/board_controller.h"
#include "game/weapons/weapon.h"

namespace pg {

void ShooterController::AddShooter(Weapon* shooter) { weapons.emplace_back(shooter); }

void ShooterController::AddShootersOnBoard(const BoardController& board) {
  for (const auto& [id, record] : board.boardCells)
    if (record->cellType == BoardCellType::Weapon)
      if (auto* weapon = dynamic_cast<Weapon*>(record->Building())) AddShooter(weapon);
  SortShooters();
}

void ShooterController::SortShooters() {
  for (const Ref<Weapon>& w : weapons)
    if (Weapon* weapon = w.TryGet())
      if (Shooter* s = weapon->shooter.get()) s->ResetCharge();
}

}  // namespace pg
