#pragma once
// ShooterController: the weapons taking part in the current wave, strongest first.
// Still minimal: registration and ordering; aiming and firing every battle frame
// come with the weapons.
#include <vector>

#include "engine/object/ref.h"
#include "game/core/mono_singleton.h"

namespace pg {

class BoardController;
class Weapon;

class ShooterController final : public MonoSingleton<ShooterController> {
 public:
  std::vector<Ref<Weapon>> weapons;

  void AddShooter(Weapon* shooter);
  // Registers the weapons standing on weapon cells of the board, then sorts.
  void AddShootersOnBoard(const BoardController& board);
  // Keeps the registration order (the damage order comes with the damage formula)
  // and starts every weapon with an empty charge.
  void SortShooters();
  void ClearShooters() { weapons.clear(); }

 protected:
  void OnInitialized() override { weapons.clear(); }
};

}  // namespace pg
