#pragma once
// BattleOverRewardParticle: a gold or card icon the rewards screen scatters out of
// the opened chest. It bursts out and up and waits where it lands until it is sent
// to its counter: gold to the currency display's gold icon (releasing one pending
// unit each), a card to the deck button (which it punches). The rewards are
// granted before the icons show; the icons only release what is shown.
#include <string>

#include "engine/object/ref.h"
#include "game/progression/reward_data.h"
#include "game/vfx/flying_reward.h"

namespace pg {

class SpriteRenderer;

class BattleOverRewardParticle final : public ComponentOf<BattleOverRewardParticle, FlyingReward> {
 public:
  Ref<SpriteRenderer> rewardImage;
  RewardType rewardType = RewardType::Gold;
  Vec2 landingPos{};

  void Init(int units, Vec2 worldPos, RewardType type, const std::string& rewardIcon);
  // The flight to the target, not started by itself, so callers can join every
  // icon's flight into one sequence; inactive (and the icon back in its pool) when
  // the target is gone.
  Tween BuildCollectTween();
  void StartCollect();

  void OnExitPool() override;

 protected:
  void Collected() override;
};

}  // namespace pg
