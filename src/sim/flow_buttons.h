#pragma once
// FlowButtons: the screen buttons the autoplay player presses, each calling what
// the button's action calls: the home screen's battle button, the setup screen's
// battle and reroll buttons and the rewards screen's continue button.
namespace pg {

class ScriptedBattle;

class FlowButtons {
 public:
  explicit FlowButtons(ScriptedBattle& battle) : battle_(battle) {}

  void StartBattle();
  void StartWave();
  void Reroll();
  void ReturnToMainMenu();

 private:
  void CompleteBoardTutorial();

  ScriptedBattle& battle_;
};

}  // namespace pg
