#pragma once
// StateHash: a 64-bit digest of the running battle (the living enemies with their
// places and hit points, the shots in flight, the wall's hit points, the coins,
// the wave and every building on the board) for determinism checks: the same
// seed, content and inputs must give the same digest after the same frames, in
// every build. Floats enter by their bits, so a drift of one ulp shows.
#include <cstdint>
#include <string>

namespace pg {

class ScriptedBattle;

uint64_t HashBattleState(const ScriptedBattle& battle);
// The digest as 16 lower-case hex digits.
std::string FormatStateHash(uint64_t hash);

}  // namespace pg
