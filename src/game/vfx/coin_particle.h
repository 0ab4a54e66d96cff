#pragma once
// CoinParticle: the coin a fallen enemy drops. Its value is credited when it
// drops; it hops aside, rests 0.5 s and flies to the coin icon of the currency
// display, where it releases its pending amount.
#include "game/vfx/flying_reward.h"

namespace pg {

class CoinParticle final : public ComponentOf<CoinParticle, FlyingReward> {
 public:
  // Credits `amount` coins and drops the coin at `worldPos`.
  void Init(int coins, Vec2 worldPos);

  void OnExitPool() override;

 protected:
  void Collected() override;

 private:
  void StartCollect(Vec2 from);
};

}  // namespace pg
