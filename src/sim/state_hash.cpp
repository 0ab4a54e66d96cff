/*
 * Reduces a running battle to one 64-bit number by feeding selected values, in a fixed order, into
 * a running hash. Each value is folded into the result of those before it, so adding, dropping or
 * reordering a field changes every digest, and stored digests would have to be renewed.
 */
#include "sim/state_hash.h"

#include <bit>
#include <cstdio>
#include <string_view>

#include "engine/object/game_object.h"
#include "game/board/board_cell_data.h"
#include "game/board/board_controller.h"
#include "game/board/building.h"
#include "game/core/currency_type.h"
#include "game/core/pool_controller.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/progression/currency_controller.h"
#include "game/weapons/projectile.h"
#include "game/weapons/projectile_pool.h"
#include "game/weapons/weapon.h"
#include "sim/scripted_battle.h"

namespace pg {
namespace {

// FNV-1a over the values fed to it, in order.
class Digest {
 public:
  void Bytes(const void* data, size_t size) {
    for (const auto* p = static_cast<const unsigned char*>(data); size--; ++p) hash_ = (hash_ ^ *p) * kPrime;
  }
  // Integers are widened to eight bytes, so a value hashes the same whatever integer type it came
  // from.
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Hashing the bits means that 0.0 and -0.0 give different digests although they compare equal.
  void Float(float v) { Int(std::bit_cast<uint32_t>(v)); }
  void Point(Vec3 p) { Float(p.x), Float(p.y), Float(p.z); }
  // The length goes in first, so "ab" followed by "c" differs from "a" followed by "bc".
  void Text(std::string_view s) { Int(static_cast<int64_t>(s.size())), Bytes(s.data(), s.size()); }
  uint64_t value() const { return hash_; }

 private:
  static constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

uint64_t HashBattleState(const ScriptedBattle& battle) {
  Digest d;
  const std::vector<Enemy*> enemies = battle.LivingEnemies();
  // The count marks where the enemy list ends, so its values cannot be mistaken for those of the
  // next section.
  d.Int(static_cast<int64_t>(enemies.size()));
  for (const Enemy* e : enemies) {
    d.Point(e->transform().position());
    d.Int(e->GetHealth());
  }
  if (const PoolController* pools = PoolController::Instance())
    if (const ProjectilePool* shots = pools->GetPoolManager<ProjectilePool>()) {
      d.Int(static_cast<int64_t>(shots->liveCount()));
      for (const Ref<Projectile>& p : shots->live())
        if (const Projectile* shot = p.TryGet()) d.Point(shot->transform().position());
    }
  d.Int(battle.EnemyArrowsInFlight());
  d.Int(battle.WallHP());
  if (const CurrencyController* bank = CurrencyController::Instance()) d.Int(bank->GetAmount(CurrencyType::Coin));
  d.Int(battle.waves().waveIndex);
  for (const auto& [id, cell] : battle.board().boardCells) {
    const Building* b = cell->Building();
    // Empty cells add nothing; the cell id hashed with each building tells where it stands.
    if (!b) continue;
    d.Int(id);
    d.Text(b->ID);
    if (const auto* w = dynamic_cast<const Weapon*>(b)) d.Int(w->totalStackedWeapons);
  }
  return d.value();
}

std::string FormatStateHash(uint64_t hash) {
  // Sixteen digits and the terminating zero. Small values are padded, so 255 gives
  // 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace pg
