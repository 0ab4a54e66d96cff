#include "game/weapons/weapon.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/object/scene.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building_shop_controller.h"
#include "game/content/building_data.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/screens/building_setup_panel.h"

namespace pg {

bool HaveSameShooterKind(const Weapon& a, const Weapon& b) {
  const Shooter* sa = a.shooter.get();
  const Shooter* sb = b.shooter.get();
  if (!sa || !sb) return sa == sb;
  return typeid(*sa) == typeid(*sb);
}

bool CanStackOnto(const Weapon& occupant, const Weapon& incoming) {
  return occupant.stackedWeapons < Weapon::kMaxStackHeight && HaveSameShooterKind(occupant, incoming) &&
         occupant.totalStackedWeapons == incoming.totalStackedWeapons;
}

bool Weapon::AcceptsOnStack(const Building& incoming) const {
  const auto* other = dynamic_cast<const Weapon*>(&incoming);
  return other && CanStackOnto(*this, *other);
}

bool Weapon::TakeOnStack(Building& incoming) {
  const bool room = stackedWeapons < kMaxStackHeight;
  if (const auto* other = dynamic_cast<const Weapon*>(&incoming)) AddStackedWeapon(other->totalStackedWeapons);
  return room;
}

bool Weapon::IsFed() const {
  const Shooter* s = shooter.get();
  return s && s->numberOfAttachedPipes > 0;
}

const WeaponDataSO* Weapon::WeaponData() const { return dynamic_cast<const WeaponDataSO*>(buildingData); }

void Weapon::Init() {
  Building::Init();
  totalStackedWeapons = 1;
  stackedWeapons = 0;
  shooter = GetComponent<Shooter>();
  if (Shooter* s = shooter.get()) s->Init(WeaponData(), this);
}

Building* Weapon::OnDragStart() {
  if (!Building::OnDragStart()) return nullptr;
  if (Shooter* s = shooter.get()) {
    s->SetNumberOfAttachedPipes(0, nullptr);
    s->SwitchIdleState();
  }
  if (BoardController* board = BoardController::Instance()) {
    board->EnableStackAnimationForAllStackableWeapons(this);
    board->InvokeBuildingInteractionAftermath();
  }
  return this;
}

void Weapon::OnDragEnd() {
  BoardController* board = BoardController::Instance();
  if (!hoverIsAvailable && board) {
    BoardCellData* last = board->GetCellData(hoverCellIndexCommitTracking);
    if (pg::Building* other = last ? last->Building() : nullptr; other && other->IsStackable()) {
      if (SoundController* sound = SoundController::Instance()) sound->PlaySound("sfx_cantMerge");
      if (BuildingShopController* shop = BuildingShopController::Instance())
        if (BuildingSetupPanel* panel = shop->buildingSetupPanel.get())
          panel->ShowStackWarning(other->transform().position());
    }
  }
  Building::OnDragEnd();
  if (board)
    if (BoardCellData* cell = board->GetCellData(cellIndex); cell && cell->cellType == BoardCellType::Weapon)
      if (Shooter* s = shooter.get()) s->ResetCharge();
  if (Shooter* s = shooter.get()) s->NotifyPistonBottomCheck();
}

void Weapon::OnDestinationReached() {
  BoardController* board = BoardController::Instance();
  if (board) {
    board->EnableStackAnimationForAllStackableWeapons(nullptr);
    if (cellIndex != -1) {
      cachedCellIndex = cellIndex;
      board->OnBuildingPlaced(this, cellIndex);
      board->UpdateAllWeaponPipes();
    }
    board->InvokeBuildingInteractionAftermath();
  }
  Building::OnDestinationReached();
  if (!board) return;
  // Merged into the weapon that stays on the cell: this one goes.
  BoardCellData* cell = board->GetCellData(cachedCellIndex);
  pg::Building* occupant = cell ? cell->Building() : nullptr;
  if (occupant && occupant != this && occupant->IsStackable())
    gameObject().scene()->Destroy(gameObject());
}

void Weapon::AddStackedWeapon(int otherStackedWeapons) {
  stackedWeapons += 1;
  totalStackedWeapons += otherStackedWeapons;
  if (Shooter* s = shooter.get()) s->NotifyPistonBottomCheck();
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound("sfx_merge");
  Vibrations::VibrateVictory();
}

void Weapon::UpdateAttachedPipes(int numberOfPipes, const std::vector<Pipe*>* attachedPipes) {
  speedBoosterCaption = numberOfPipes > 1 ? fmt::format("{0}x", numberOfPipes) : "";
  Shooter* s = shooter.get();
  if (!s) return;
  s->SetNumberOfAttachedPipes(numberOfPipes, attachedPipes);
  if (s->GetNumberOfAttachedPipes() == 0) s->SwitchIdleState();
  s->NotifyPistonBottomCheck();
}

void Weapon::EnableStackAnimation(bool enable) { mergeGlowShown = enable; }

}  // namespace pg
