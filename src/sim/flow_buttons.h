#pragma once
// FlowButtons: the screen buttons the autoplay player presses, each calling what
// the button's action calls: the home screen's battle and wall-upgrade buttons,
// the card popup's level-up button, the setup screen's battle and reroll buttons
// and the rewards screen's continue button.
namespace pg {

struct CardData;
class FeedbackButton;
class ScriptedBattle;

class FlowButtons {
 public:
  explicit FlowButtons(ScriptedBattle& battle) : battle_(battle) {}

  void StartBattle();
  void UpgradeWall();
  // Pays the card's next level in gold, tells the difficulty, spends its pieces.
  void LevelUpCard(const CardData& card);
  void StartWave();
  void Reroll();
  void ReturnToMainMenu();
  // The setup screen's battle or reroll button when the scene has it; pressing
  // it runs every click listener, a running tutorial's too.
  static FeedbackButton* SetupButton(bool battle);

 private:
  void CompleteBoardTutorial();

  ScriptedBattle& battle_;
};

}  // namespace pg
