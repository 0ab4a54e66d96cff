#pragma once
// ShooterController: the weapons taking part in the current wave, strongest first.
// Every frame of the battle state each of them aims and then asks to fire, in list
// order, so stronger weapons choose and book their targets first. It answers the
// waves' questions about the armed board (ArmedBoard) and registers itself with
// the wave controller at set-up. It refers to the weapons; it owns none.
#include <vector>

#include "engine/object/ref.h"
#include "game/core/mono_singleton.h"
#include "game/enemies/armed_board.h"

namespace pg {

class BoardController;
class Weapon;

class ShooterController final : public MonoSingleton<ShooterController>, public ArmedBoard {
 public:
  std::vector<Ref<Weapon>> weapons;

  void AddShooter(Weapon* shooter);
  // Registers the weapons standing on weapon cells of the board, then sorts.
  void AddShootersOnBoard(const BoardController& board);
  // Orders by damage, highest first (equal damage keeps registration order), and
  // starts every weapon with an empty charge.
  void SortShooters();
  void ClearShooters() { weapons.clear(); }

  int FedStackTotal() const override;
  void StopAllShooters() override;

 protected:
  void OnInitialized() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace pg
