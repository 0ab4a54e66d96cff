#pragma once
// VFXElementPool: the short-lived visual elements of the battle: floating damage
// numbers, enemy health bars and the coins a fallen enemy drops.
// Still minimal: the coins are credited at once, as the flying coins do when they
// start, and everything asked for is kept; the pooled elements and their motion
// come with the effects. The one in the scene registers itself when it wakes.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "engine/object/component.h"

namespace pg {

class HealthManager;

class VFXElementPool final : public ComponentOf<VFXElementPool> {
 public:
  struct DamageNumber {
    std::string text;
    Vec2 worldPos;
    Color color;
    float fontSize;
  };
  struct Coins {
    int amount;
    Vec2 worldPos;
  };

  // The registered pool of the current engine, or null.
  static VFXElementPool* instance() {
    return Engine::HasCurrent() ? Engine::Current().singletons().Find<VFXElementPool>() : nullptr;
  }
  void Awake() override { Engine::Current().singletons().Set(*this); }

  void ShowDamageNumber(const std::string& text, Vec2 worldPos, Color color, float fontSize);
  // A health bar bound to `hm`; returns its id (0 when hm is null).
  int ShowHealthBar(HealthManager* hm);
  void DespawnHealthBar(int id);
  // Credits the coins at once and lets them fly to the coin display.
  void LaunchCoins(int amount, Vec2 worldPos);

  const std::vector<DamageNumber>& damageNumbers() const { return damageNumbers_; }
  const std::vector<Coins>& coinsLaunched() const { return coins_; }
  int healthBarsShown() const { return static_cast<int>(healthBars_.size()); }
  int healthBarsLive() const;

 private:
  std::vector<DamageNumber> damageNumbers_;
  std::vector<Coins> coins_;
  std::vector<bool> healthBars_;  // by id - 1: still shown
};

}  // namespace pg
