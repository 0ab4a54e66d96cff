#pragma once
// FlowButtons: the screen buttons the autoplay player presses: the home screen's
// battle and wall-upgrade buttons, the card popup's level-up button, the setup
// screen's battle and reroll buttons and the rewards screen's continue button.
// A button the screens show is pressed like a finger does: a scripted press and
// release at its centre, through the UI's routing. Only a button the screens do
// not have yet (or a game without its UI module) is replaced by the call its tap
// makes. A press the UI refuses (the button stays disabled, covered or off screen
// for longer than any fade) throws PressRefused, never a silent direct call.
#include <functional>
#include <stdexcept>
#include <string>

#include "sim/screen_buttons.h"

namespace pg {

struct CardData;
class FeedbackButton;
class ScriptedBattle;
class ScriptedPointer;

struct PressRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FlowButtons {
 public:
  // Frames a button may take to become pressable (its screen fading in, the
  // rewards screen's chest sequence).
  static constexpr int kMaxWaitFrames = 60 * 15;
  // Frames the start-battle warning may take to show after the battle button.
  static constexpr int kWarningFrames = 60;
  // Frames a press may take to come back through a window's event queue.
  static constexpr int kEchoFrames = 2;

  // `frame` runs one game frame; the presses go through `script`, the engine's
  // pointer source.
  FlowButtons(ScriptedBattle& battle, ScriptedPointer& script, std::function<void()> frame)
      : battle_(battle), script_(script), frame_(std::move(frame)) {}

  void StartBattle();
  void UpgradeWall();
  // Levels the card up through the deck screen and its popup, then goes home.
  void LevelUpCard(const CardData& card);
  // Closes the card popup and goes from the deck screen home, where they show.
  void LeaveDeckScreens();
  // The setup screen's battle button; when its warning shows (an unfed weapon,
  // unspent coins), the warning's battle button too: the player starts anyway.
  void StartWave();
  void Reroll();
  void ReturnToMainMenu();
  // The options strip's board reset and its confirmation: a fresh board and the
  // level's starting coins. Whether the strip offered it (it shows after the
  // tutorial level).
  bool ResetBoard();
  // Collects the newly unlocked card shown over the menu; whether one was shown.
  bool CollectNewCard();

  // Presses the control as a finger does (a tutorial's lifted control); `title`
  // names it in a refusal.
  void PressControl(FeedbackButton& control, const std::string& title);

  // Presses taken on screen and taps replaced by their call, so far.
  int pressedOnScreen() const { return pressedOnScreen_; }
  int calledDirectly() const { return calledDirectly_; }

 private:
  // Whether the screens have the button (and a UI module to press it through).
  FeedbackButton* OnScreen(ScreenButton which) const;
  void Press(ScreenButton which, const std::function<void()>& direct);
  void PressOnScreen(ScreenButton which, FeedbackButton& found);
  void PressOnScreen(const std::string& title, FeedbackButton& found);

  ScriptedBattle& battle_;
  ScriptedPointer& script_;
  std::function<void()> frame_;
  int pressedOnScreen_ = 0;
  int calledDirectly_ = 0;
};

}  // namespace pg
