/*
 * Runs menu tutorials as a chain of button presses: each step lifts one button, points the hand at
 * it and starts the next step on its click. BeginTutorial only queues the run; the steps are built
 * once no other menu tutorial is under way. Steps look up their buttons when they are reached,
 * because the screens they sit on open as the player goes along. Two tables follow, one for
 * equipping a card and one for upgrading a card.
 */
#include "game/tutorials/menu_tutorials.h"

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/currency_type.h"
#include "game/progression/card_controller.h"
#include "game/progression/currency_controller.h"
#include "game/tutorials/tutorial_controller.h"
#include "game/tutorials/tutorial_menu.h"
#include "game/ui/feedback_button.h"

namespace pg {

TutorialMenu* MenuTutorial::Menu() const {
  TutorialController* controller = Controller();
  return controller ? controller->menu : nullptr;
}

std::string MenuTutorial::currentStep() const { return running_ ? steps_[*running_].name : std::string(); }

// Returns true even when the tutorial still has to wait its turn, so success here does not mean
// the first step is showing.
bool MenuTutorial::BeginTutorial() {
  TutorialController* controller = Controller();
  if (!controller || !Menu()) {
    Abort("the menu screens");
    return false;
  }
  StartRoutine(*this, BeginAfterOthers());
  return true;
}

// Counts only tutorials whose started_ is set. Waiting ones do not count, otherwise two waiting
// tutorials would hold each other up forever.
bool MenuTutorial::AnotherRunning() const {
  const TutorialController* controller = Controller();
  if (!controller) return false;
  for (const Tutorial* t : controller->tutorialLogic)
    if (const auto* other = dynamic_cast<const MenuTutorial*>(t); other && other != this && other->started_)
      return true;
  return false;
}

// Two menu tutorials due at one menu entry share one hand and one dim: the later
// one waits for the earlier to finish, so neither is left without a hand.
Routine MenuTutorial::BeginAfterOthers() {
  if (AnotherRunning()) co_await WaitUntil([this] { return !AnotherRunning(); });
  // Checked again although BeginTutorial did so, because the wait may have been long enough for
  // the menu to go away.
  TutorialController* controller = Controller();
  if (!controller || !Menu()) {
    Abort("the menu screens");
    co_return;
  }
  // Set before the steps are built, so other menu tutorials hold back from here until the finish
  // or an abort clears it.
  started_ = true;
  controller->ToggleInTutorial(true);
  steps_ = Steps();
  controller->ToggleDimmedBg(true, this);
  StartRoutine(*this, RunStep(0));
}

// The step is held by reference across the wait, so steps_ must not be rebuilt while a step runs.
// The order matters: pick chooses the card, the delay gives the screen opened by the last click
// time to appear, and only then is the control looked up, using that card.
Routine MenuTutorial::RunStep(size_t index) {
  running_ = index;
  const Step& step = steps_[index];
  if (step.pick) step.pick();
  // stepDelay is in milliseconds: 500 waits half a second of real time.
  co_await WaitRealSeconds(static_cast<float>(stepDelay) / 1000.0f);
  TutorialController* controller = Controller();
  FeedbackButton* button = step.control ? step.control() : nullptr;
  if (!controller || !button) {
    Abort(step.name.c_str());
    co_return;
  }
  controller->AddGraphicRaycasterAndCanvas(&button->gameObject());
  // Remembered so that Unhook undoes the lift on this very button, even if the menu would return a
  // different one by then.
  lifted_ = Ref<FeedbackButton>(*button);
  // A step may point the hand at something other than its button, such as a card's icon. If no
  // target comes back the hand stays away, but the click still moves the step on.
  const RectTransform* target = step.handTarget ? step.handTarget() : button->GetComponent<RectTransform>();
  if (target) {
    controller->MoveTutorialHand(*target, this);
    controller->AnimateTutorialHand(step.direction, TutorialHandAnimation::Point, this);
  }
  // The index ties the listener to its own step; a click that arrives while another step, or none,
  // is running does nothing.
  click_ = button->onClick.Subscribe([this, index] {
    if (running_ == index) Clicked();
  });
}

void MenuTutorial::Clicked() {
  const size_t index = *running_;
  Unhook();
  if (TutorialController* controller = Controller()) controller->RemoveTutorialHand(this);
  // With four steps, a click on index 3 gives 4 >= 4 and finishes; a click on index 2 starts step
  // 3.
  if (index + 1 >= steps_.size()) {
    FinishTutorial();
    return;
  }
  StartRoutine(*this, RunStep(index + 1));
}

// Releases menu tutorials that are waiting for this one, just as a finish does.
void MenuTutorial::OnAborted() { started_ = false; }

// Clears the remembered button too, so the second call made when the last click leads into
// FinishTutorial does not undo the lift twice.
void MenuTutorial::Unhook() {
  if (FeedbackButton* button = lifted_.TryGet()) {
    if (click_) button->onClick.Unsubscribe(click_);
    if (TutorialController* controller = Controller())
      controller->RemoveCanvasAndGraphicRaycaster(&button->gameObject());
  }
  lifted_ = Ref<FeedbackButton>();
  click_ = EventToken{};
}

void MenuTutorial::FinishTutorial() {
  Unhook();
  running_ = std::nullopt;
  started_ = false;
  if (TutorialController* controller = Controller()) {
    controller->ToggleDimmedBg(false, this);
    controller->RemoveTutorialHand(this);
    controller->SaveTutorial(*this);
  }
  Tutorial::FinishTutorial();
}

namespace {

// Null when there is no card controller; the picks then leave their card id empty.
const std::vector<CardData>* Cards() {
  const CardController* cards = CardController::Instance();
  return cards ? &cards->GetWeaponCardsData() : nullptr;
}

}  // namespace

std::vector<MenuTutorial::Step> EquipWeaponTutorial::Steps() const {
  auto* self = const_cast<EquipWeaponTutorial*>(this);
  auto menu = [self] { return self->Menu(); };
  std::vector<Step> steps;
  steps.push_back({"OpenUpgradePanelStep", nullptr,
                   [menu] { return menu() ? menu()->DeckButton() : nullptr; }, nullptr,
                   TutorialHandDirection::PointDown});
  // Takes the first card that is owned (level above 0) and not equipped. The id is cleared first
  // so a choice from an earlier run cannot linger. The card's item takes the click, while the hand
  // points at its icon.
  steps.push_back(
      {"OpenUpgradePopupPanelStep",
       [self] {
         self->cardToEquip.clear();
         if (const auto* cards = Cards())
           for (const CardData& c : *cards)
             if (c.level > 0 && !c.isEquipped) {
               self->cardToEquip = c.id;
               break;
             }
       },
       [self, menu] { return menu() ? menu()->CardItem(CardGrid::Collection, self->cardToEquip) : nullptr; },
       [self, menu] { return menu() ? menu()->CardIcon(CardGrid::Collection, self->cardToEquip) : nullptr; },
       TutorialHandDirection::PointUp});
  steps.push_back({"PressEquipButtonStep", nullptr,
                   [menu] { return menu() ? menu()->EquipButton() : nullptr; }, nullptr,
                   TutorialHandDirection::PointUp});
  // Picked when this step is reached, so it sees the deck as it is after the earlier presses.
  steps.push_back(
      {"SelectEquippedWeaponStep",
       [self] {
         self->cardToReplace.clear();
         if (const auto* cards = Cards())
           for (const CardData& c : *cards)
             if (c.isEquipped && c.equippedPosition == 3) self->cardToReplace = c.id;  // the last such
       },
       [self, menu] { return menu() ? menu()->CardItem(CardGrid::Equipped, self->cardToReplace) : nullptr; },
       nullptr, TutorialHandDirection::PointUp});
  return steps;
}

// The card is chosen when the tutorial starts: one the player can level right
// now, so the level-up button it leads to is live.
std::vector<MenuTutorial::Step> UpgradeWeaponTutorial::Steps() const {
  auto* self = const_cast<UpgradeWeaponTutorial*>(this);
  self->cardToUpgrade.clear();
  const CardController* cards = CardController::Instance();
  const CurrencyController* bank = CurrencyController::Instance();
  // Costs are read for the next level: a level 2 card needs the pieces and gold listed for level
  // 3. Having exactly the required amount is enough, and the first card that meets both is taken.
  if (cards && bank)
    for (const CardData& c : cards->GetWeaponCardsData())
      if (c.level > 0 && c.unusedPieces >= cards->GetRequiredPiecesForUpgrade(c.level + 1) &&
          bank->GetAmount(CurrencyType::Gold) >= cards->GetRequiredGoldForUpgrade(c.level + 1)) {
        self->cardToUpgrade = c.id;
        break;
      }
  auto menu = [self] { return self->Menu(); };
  // Tries the deck first, then the collection, since the chosen card may be equipped or not. With
  // no card chosen it returns null, and RunStep aborts at that step.
  auto item = [self, menu]() -> FeedbackButton* {
    TutorialMenu* m = menu();
    if (!m || self->cardToUpgrade.empty()) return nullptr;
    FeedbackButton* inDeck = m->CardItem(CardGrid::Equipped, self->cardToUpgrade);
    return inDeck ? inDeck : m->CardItem(CardGrid::Collection, self->cardToUpgrade);
  };
  std::vector<Step> steps;
  steps.push_back({"OpenUpgradePanelStep", nullptr,
                   [menu] { return menu() ? menu()->DeckButton() : nullptr; }, nullptr,
                   TutorialHandDirection::PointDown});
  steps.push_back({"OpenUpgradePopupPanelStep", nullptr, item, nullptr, TutorialHandDirection::PointUp});
  steps.push_back({"UpgradeStep", nullptr, [menu] { return menu() ? menu()->LevelUpButton() : nullptr; },
                   nullptr, TutorialHandDirection::PointDown});
  return steps;
}

}  // namespace pg
