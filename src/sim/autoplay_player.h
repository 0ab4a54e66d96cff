#pragma once
// AutoPlayer: plays whole battles with no person, through the player's own input
// only: scripted pointer drags on the real buildings (from a shop slot to a cell,
// from cell to cell) and the screens' buttons, pressed on screen where the
// screens have them (FlowButtons). From the menu it starts a battle,
// builds in every setup phase by the board planner's greedy choice, starts each
// wave, waits for its end and, after game over, goes back to the menu. Frames are
// the scripted battle's fixed 1/60 s; the game runs at its normal speed. The
// battle (and its engine) must outlive the player; the player owns the engine's
// pointer source while it lives.
#include <functional>
#include <memory>
#include <string>

namespace pg {

class ScriptedBattle;
struct PointerEvent;

struct BattleReport {
  int level = 0;  // index of the level played
  bool won = false;
  int wavesCleared = 0;
  int waveCount = 0;
  float shareCompleted = 0;  // 0 to 1
  int chest = 0;             // index of the chest the battle pays
  int coins = 0;             // coins held at the end
  int wallHP = 0;            // the wall's hit points at the end
  int enemiesLeft = 0;       // living enemies at the end
  long frames = 0;           // from the battle button to the menu again
  bool finished = false;     // false when the frame budget ran out first
  // Set when the game stopped moving on: a phase outlasted any sensible length
  // (says what the player waited for), or a screen button refused its press
  // (says which and why). The battle is not finished then.
  std::string stuck;
};

class AutoPlayer {
 public:
  // Coins the player keeps back when it considers a reroll.
  static constexpr int kRerollReserve = 15;
  static constexpr int kMaxRerollsPerPhase = 6;

  explicit AutoPlayer(ScriptedBattle& battle);
  // Its gestures go to `output` instead of straight to the pointer (a window posts
  // them as mouse events).
  AutoPlayer(ScriptedBattle& battle, std::function<void(const PointerEvent&)> output);
  ~AutoPlayer();
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;

  // Plays one battle from the menu back to the menu, stopping early once
  // `frameBudget` frames (counted over the player's life) have run.
  BattleReport PlayBattle(long frameBudget);
  long framesRun() const { return frames_; }
  // Runs after every frame the player plays (tests watch the screens with it).
  void SetFrameObserver(std::function<void()> observer);
  // Runs in each setup phase once the board is ready, before the player builds.
  void SetBuildObserver(std::function<void()> observer);
  // Buttons pressed on screen, and taps replaced by their calls where the screens
  // lack the button, so far.
  int screenPresses() const;
  int directCalls() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  long frames_ = 0;
};

}  // namespace pg
