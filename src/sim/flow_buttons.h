#pragma once
// FlowButtons: the screen buttons the autoplay player presses, each doing what
// the button's action does: the home screen's battle button, the setup screen's
// battle and reroll buttons and the rewards screen's continue button. Tick runs
// once per frame after the frame, for what the game flow does in answer to the
// battle's reports.
namespace pg {

class ScriptedBattle;

class FlowButtons {
 public:
  explicit FlowButtons(ScriptedBattle& battle) : battle_(battle) {}

  void StartBattle();
  void StartWave();
  void Reroll();
  void ReturnToMainMenu();
  void Tick();

  // The share of the battle completed, set when the battle ends.
  float percentCompleted() const { return percentCompleted_; }

 private:
  void EnterSetup();
  void CompleteBoardTutorial();
  void EndBattle(bool won);

  ScriptedBattle& battle_;
  int wavesEnded_ = 0;
  int battlesWon_ = 0;
  int battlesLost_ = 0;
  float percentCompleted_ = 0;
};

}  // namespace pg
