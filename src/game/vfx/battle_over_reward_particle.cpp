/*
 * Takes an icon from the pool to its counter in two separate stages. Init plays the burst and
 * stores the landing point and the target; the flight waits for a caller, who either starts it
 * with StartCollect or takes the tween from BuildCollectTween. Collected then releases the gold or
 * punches the deck button and returns the icon.
 */
#include "game/vfx/battle_over_reward_particle.h"

#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/effects/vibrations.h"
#include "game/progression/currency_controller.h"
#include "game/screens/currency_panel.h"
#include "game/screens/navigation_panel.h"
#include "game/ui/panel_controller.h"

namespace pg {
namespace {
constexpr Vec2 kAboveTheChest{0, 5};
constexpr float kCueInterval = 0.1f;
float lastVibrationTime = 0;  // game time; a new game clock starts below it

// Empty when the panel or its item is missing. Types other than Card go to the gold icon.
Ref<GameObject> TargetFor(RewardType type) {
  if (type == RewardType::Card) {
    const NavigationPanel* nav = PanelController::GetPanel<NavigationPanel>();
    return nav ? nav->deckBtnTransform : Ref<GameObject>();
  }
  const CurrencyPanel* panel = PanelController::GetPanel<CurrencyPanel>();
  const CurrencyPanel::CurrencyItem* item = panel ? panel->GetCurrencyItem(CurrencyType::Gold) : nullptr;
  return item ? item->icon : Ref<GameObject>();
}
}  // namespace

void BattleOverRewardParticle::OnExitPool() {
  gameObject().SetActive(true);
  // Keeps the icon unseen until Init places it and sets the scale to 1.
  transform().SetLocalScale({0, 0, 0});
}

void BattleOverRewardParticle::Init(int units, Vec2 worldPos, RewardType type,
                                    const std::string& rewardIcon) {
  amount = units;
  if (SpriteRenderer* image = rewardImage.TryGet()) image->sprite = rewardIcon;
  rewardType = type;
  Transform& t = transform();
  t.SetPosition({worldPos, 0});
  t.SetLocalScale({1, 1, 1});
  // The direction is random, but the hop's origin is raised by 5 units, which moves the burst
  // upwards.
  const Hop hop = DrawHop(worldPos + kAboveTheChest, GameRandom().InsideUnitCircle().Normalized());
  landingPos = hop.landing.xy();
  Sequence seq = tween::MakeSequence();
  seq.Append(tween::Jump(t, hop.landing, hop.height, 1, hop.time).SetEase(Ease::Linear));
  ReplaceSequence(seq);
  collectTarget = TargetFor(type);
}

Tween BattleOverRewardParticle::BuildCollectTween() {
  // Stays a default Tween when BuildFlight fails.
  Tween flight;
  BuildFlight(landingPos, flight);
  return flight;
}

void BattleOverRewardParticle::StartCollect() {
  Tween flight;
  if (!BuildFlight(landingPos, flight)) return;
  Sequence seq = tween::MakeSequence();
  seq.Append(flight);
  ReplaceSequence(seq);
}

void BattleOverRewardParticle::Collected() {
  const float now = GameTime().time();
  // The last cue time is shared by all these icons, so a group landing together gives one cue.
  // After a cue at 10, 10.05 is skipped; 0.3 passes, because a lower time means a new clock.
  if (now - lastVibrationTime > kCueInterval || now < lastVibrationTime) {
    lastVibrationTime = now;
    Vibrations::VibrateTiny();
  }
  if (rewardType == RewardType::Card) {
    if (GameObject* deck = collectTarget.TryGet()) {
      Transform& t = deck->transform();
      // Cards can land in quick succession: the running punch is ended and the scale reset, so the
      // next one does not start from a half-punched size. SetTarget lets this Kill find it.
      tween::Kill(t);
      t.SetLocalScale({1, 1, 1});
      tween::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.2f, 1, 1).SetTarget(t);
    }
  } else if (CurrencyController* bank = CurrencyController::Instance()) {
    bank->InvokePendingDelta(CurrencyType::Gold, amount);
  }
  Return();
}

}  // namespace pg
