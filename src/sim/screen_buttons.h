#pragma once
// The on-screen buttons the autoplay player presses, and how it finds them: each
// is the FeedbackButton its screen holds. A scene without screens has none, and
// the player then calls what the button calls.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace pg {

class FeedbackButton;
class UiModule;

enum class ScreenButton {
  HomeBattle,        // the navigation bar's battle button on the home screen
  HomeWallUpgrade,   // the home screen's wall upgrade
  SetupStartWave,    // the setup screen's battle button
  WarningStartWave,  // the start-battle warning's button that starts the wave anyway
  SetupReroll,       // the shop's reroll
  RewardsContinue,   // the rewards screen's continue
  CollectNewCard,    // the new-content panel's collect, over the menu
  OptionsResetBoard, // the options strip's board reset, in setup after the tutorial level
  ConfirmResetBoard, // the reset confirmation's reset
  OpenDeck,          // the navigation bar's deck button
  DeckCard,          // a card on the deck screen
  CardLevelUp,       // the card popup's level-up
  CardPopupClose,    // the card popup's close
};

// What the player calls the button in its reports.
std::string_view ScreenButtonTitle(ScreenButton which);

// The button on the screens, or null when they have none.
FeedbackButton* FindScreenButton(ScreenButton which);

// The centre of the button's rectangle in screen pixels, as of the last layout;
// none when it is squashed flat or on no canvas.
std::optional<Vec2> ButtonScreenCentre(const FeedbackButton& button);

// Why a press at the button's centre would not reach it now ("not interactable",
// "covered by <object>", ...); empty when it would.
std::string PressRefusal(UiModule& ui, const FeedbackButton& button);

}  // namespace pg
