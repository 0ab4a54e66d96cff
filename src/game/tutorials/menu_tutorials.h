#pragma once
// The menu tutorials: a dim over the menu, then one control at a time lifted
// above it with the hand on it, the next step at its click:
// - EquipWeaponTutorial: the deck button, a collected card not in the deck, the
//   popup's equip button, the deck card in the last slot;
// - UpgradeWeaponTutorial: the deck button, a card that can level now (found
//   when the tutorial starts), the popup's level-up button.
// Each step waits stepDelay real milliseconds for the screen the click opened.
// Begun while another menu tutorial runs, one waits for the other to finish.
#include <functional>
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/object/transient.h"
#include "engine/routine/routine.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_hand.h"

namespace pg {

class FeedbackButton;
class RectTransform;
class TutorialMenu;

class MenuTutorial : public Tutorial {
 public:
  struct Step {
    std::string name;
    std::function<void()> pick;                        // chooses the card the control stands for
    std::function<FeedbackButton*()> control;          // the control lifted and clicked
    std::function<const RectTransform*()> handTarget;  // none: the control itself
    TutorialHandDirection direction = TutorialHandDirection::PointUp;
  };

  int stepDelay = 300;  // real milliseconds

  bool BeginTutorial() override;
  void FinishTutorial() override;
  std::string currentStep() const;

 protected:
  virtual std::vector<Step> Steps() const = 0;
  TutorialMenu* Menu() const;
  void Unhook() override;
  void OnAborted() override;

 private:
  bool AnotherRunning() const;
  Routine BeginAfterOthers();
  Routine RunStep(size_t index);
  void Clicked();

  Transient<std::vector<Step>> steps_;
  Transient<std::optional<size_t>> running_;
  Transient<bool> started_ = false;
  Transient<Ref<FeedbackButton>> lifted_;
  Transient<EventToken> click_;
};

class EquipWeaponTutorial final : public ComponentOf<EquipWeaponTutorial, MenuTutorial> {
 public:
  std::string cardToEquip, cardToReplace;  // found by the steps

 protected:
  std::vector<Step> Steps() const override;
};

class UpgradeWeaponTutorial final : public ComponentOf<UpgradeWeaponTutorial, MenuTutorial> {
 public:
  std::string cardToUpgrade;  // found when the tutorial starts

 protected:
  std::vector<Step> Steps() const override;
};

}  // namespace pg
