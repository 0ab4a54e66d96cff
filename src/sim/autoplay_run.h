#pragma once
// RunAutoplay: the headless autoplay run: the game scene on `engine`, then
// `battles` battles played by the autoplay player one after the other, from the
// saved progress on. Writes one line per battle and, at the end, the state hash
// of the game scene to `out`. A frame budget stops the run early (the last line
// then tells the battle was cut short), and so does a battle that stopped moving
// on; the hash is taken where the run stopped.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>

namespace pg {

class ContentDatabase;
class Engine;
struct BattleReport;

struct AutoplayOptions {
  int battles = 1;
  long frameBudget = std::numeric_limits<long>::max();
  // Runs after the last frame, while the game scene still stands (a screenshot).
  std::function<void()> atEnd;
};

struct AutoplayOutcome {
  int battlesFinished = 0;
  long frames = 0;
  uint64_t stateHash = 0;
  bool stuck = false;  // a battle stopped moving on (see BattleReport::stuck)
};

AutoplayOutcome RunAutoplay(Engine& engine, const ContentDatabase& content, const AutoplayOptions& options,
                            std::ostream& out);

// One battle's line, numbered from 1.
std::string FormatBattleLine(int number, const BattleReport& report);

}  // namespace pg
