/*
 * Plays battles one after another on a single ScriptedBattle and AutoPlayer, writes each report as
 * a line of text and gathers the totals in an AutoplayOutcome. The loop ends at the first
 * unfinished report, whose line is already out by then, and the closing steps run either way.
 */
#include "sim/autoplay_run.h"

#include <fmt/format.h>

#include <ostream>

#include "sim/autoplay_player.h"
#include "sim/scripted_battle.h"
#include "sim/state_hash.h"

namespace pg {

std::string FormatBattleLine(int number, const BattleReport& r) {
  // Tested before `finished`, or a stuck battle would be told as cut short. Level 10 with 2 waves
  // cleared prints as level 11, wave 3.
  if (!r.stuck.empty())
    return fmt::format("battle {}: level {} stuck in wave {}: {}, {} enemies left, coins {}, wall {} hp",
                       number, r.level + 1, r.wavesCleared + 1, r.stuck, r.enemiesLeft, r.coins, r.wallHP);
  if (!r.finished)
    return fmt::format("battle {}: level {} cut short by the frame budget, coins {}, wall {} hp", number,
                       r.level + 1, r.coins, r.wallHP);
  return fmt::format("battle {}: level {} {}, waves {}/{}, share {:.0f}%, chest {}, coins {}, wall {} hp, {} frames",
                     number, r.level + 1, r.won ? "won" : "lost", r.wavesCleared, r.waveCount,
                     r.shareCompleted * 100, r.chest, r.coins, r.wallHP, r.frames);
}

AutoplayOutcome RunAutoplay(Engine& engine, const ContentDatabase& content, const AutoplayOptions& options,
                            std::ostream& out) {
  ScriptedBattle battle(engine, content, ScriptedBattle::Tutorials::Run);
  AutoPlayer player(battle);
  AutoplayOutcome outcome;
  for (int i = 1; i <= options.battles; ++i) {
    const BattleReport report = player.PlayBattle(options.frameBudget);
    out << FormatBattleLine(i, report) << '\n';
    if (!report.finished) {
      outcome.stuck = !report.stuck.empty();
      break;
    }
    ++outcome.battlesFinished;
  }
  outcome.frames = player.framesRun();
  // Calling an empty std::function throws, hence the test. The hook runs before the hash, so a
  // change it makes to the battle's state can show there.
  if (options.atEnd) options.atEnd();
  outcome.stateHash = HashBattleState(battle);
  out << "state hash " << FormatStateHash(outcome.stateHash) << '\n';
  return outcome;
}

}  // namespace pg
