#pragma once
// BuildingSetupPanel: the screen of the building-setup phase. The shop writes the
// slot prices, the reroll state and the trash preview into it; a weapon dropped
// onto one it cannot stack with shows the stack warning.
// Still minimal: it keeps what it would show (texts, visibility, colours by
// affordability); the widgets, the coin count-up, the battle button and the
// warnings' popups come with the screens.
#include <array>
#include <string>

#include "engine/math/vec.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "game/ui/panel.h"

namespace pg {

class FeedbackButton;

class BuildingSetupPanel final : public ComponentOf<BuildingSetupPanel, Panel> {
 public:
  struct PriceLabel {
    std::string text;
    bool shown = false;
    bool affordable = true;  // drawn in the normal colour, else red
  };

  std::array<PriceLabel, 3> priceText;
  std::string reRollButtonText;
  bool reRollInteractable = true;
  bool ignoreRerollToggling = false;
  bool ignoreBattleBtnToggling = false;
  Ref<FeedbackButton> reRollButton;
  Ref<FeedbackButton> battleButton;
  std::string refundPriceText;
  bool refundShown = false;
  bool trashOpened = false;
  Vec3 stackWarningPosition;
  int stackWarningsShown = 0;

  void SetReRollButton(int price);
  void ToggleReRollButton(bool interactable);
  void SetCost(int index, int price);
  void OnBuildingPurchased(int index);
  void OpenTrash(int refund);
  void CloseTrash();
  void ShowStackWarning(Vec3 position);
  // The board tutorials: false locks the button, true hands it back.
  void SetRerollTogglingPermission(bool status);
  void SetBattleBtnTogglingPermission(bool status);
};

}  // namespace pg
