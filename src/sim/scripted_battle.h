#pragma once
// ScriptedBattle: the whole game scene on an engine (headless, or with a renderer
// for pictures), driven by a script instead of the player. It builds the scene
// from the authored content as the game does and runs its start-up, then plays
// through the game controller's own calls: start the battle at a level (its board
// and waves), arm the board, equip cards and start each wave; cleared waves,
// wins and losses take the flow on by themselves. Frames run at a fixed 1/60 s of real time; the time scale
// stretches the game time they cover. The engine and the content must outlive it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pg {

class Building;
class BoardController;
class ContentDatabase;
class Engine;
class Enemy;
class EnemyWaveController;
class GameController;
class HealthManager;
class Scene;
class ShooterController;
class WallController;
class Weapon;
struct LevelDataSO;

class ScriptedBattle {
 public:
  static constexpr float kFrame = 1.0f / 60;

  // Whether the tutorials run as they do for a new player, or count as done (the
  // scripted battles of tests that are not about them).
  enum class Tutorials { Skip, Run };

  // Builds the game scene in a new scene of `engine` and runs its start-up frame.
  ScriptedBattle(Engine& engine, const ContentDatabase& content, Tutorials tutorials = Tutorials::Skip);
  ScriptedBattle(const ScriptedBattle&) = delete;
  ScriptedBattle& operator=(const ScriptedBattle&) = delete;

  // The game's battle start (GameController::StartBattle) for the level at
  // `levelIndex`: the level's waves are set up and its board is built; the flow
  // enters building setup. Runs the frames of the board's reveal. A `firstWave` above 0 starts the battle at that wave
  // through the wave controller's debug start (which pays the skipped waves' coins).
  void ChooseLevel(int levelIndex, int firstWave = 0);
  // The wall level a save would hold: the wall shows its stage and takes the
  // level's full hit points, as the menu sets it up.
  void SetWallLevel(int wallLevel);
  // Puts exactly these cards in the deck at level 1, in this order (four at most).
  void Equip(const std::vector<std::string>& cardIds);
  // Lands a pipe or weapon (by building id) in a board cell as a bought building
  // lands at the end of its flight, so the board joins it to the liquid.
  Building& Place(std::string_view buildingId, int cell);
  Weapon& PlaceWeapon(std::string_view weaponId, int cell);
  // The setup screen's battle button (GameController::StartWave): the battle state
  // registers the weapons on weapon cells, strongest first, and the next wave of
  // the level starts spawning. Called in building setup: after ChooseLevel, or
  // after EndWave for the next wave.
  void StartWave();
  // Takes the flow back to building setup after a cleared wave: the wave
  // controller's report (game().wavesEnded() rises) raised the flag, or this
  // raises it through GameController::EndWave.
  void EndWave();

  void SetTimeScale(float scale);
  void RunFrames(int count = 1);
  // Frames covering about `seconds` of game time at the current time scale.
  void RunGameSeconds(float seconds);
  // Runs frames until `done` holds or `maxFrames` ran; whether it held.
  template <class Done>
  bool RunUntil(Done done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      RunFrames();
    }
    return done();
  }

  // Queries.
  Engine& engine() const { return engine_; }
  Scene& scene() const { return scene_; }
  const LevelDataSO* level() const { return level_; }
  GameController& game() const;
  BoardController& board() const;
  WallController& wall() const;
  HealthManager& wallHealth() const;
  EnemyWaveController& waves() const;
  ShooterController& shooters() const;
  int WallHP() const;
  int WallStage() const;  // index of the visual stage shown
  // The shown stage's chunks that still stand (not fallen below their rest line).
  int StandingChunks() const;
  // Living enemies (spawned, not dead, not destroyed).
  std::vector<Enemy*> LivingEnemies() const;
  int BattlesLost() const;
  int BattlesWon() const;
  // The game flow's state.
  bool InMenu() const;
  bool InBuildingSetup() const;
  bool InBattle() const;
  bool InGameOver() const;
  size_t LiveProjectiles() const;
  int EnemyArrowsInFlight() const;
  // Whether a board cell's weapon is fed by the liquid.
  bool IsFed(int cell) const;

 private:
  Engine& engine_;
  const ContentDatabase& content_;
  Scene& scene_;
  const LevelDataSO* level_ = nullptr;
};

}  // namespace pg
