/*
 * Runs a coin from spawn to counter without further calls: Init books the coins and plays the hop,
 * its completion calls StartCollect, and the flight leads to Collected. The amount goes to the
 * bank at the start, and the pending delta is released at the end.
 */
#include "game/vfx/coin_particle.h"

#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/progression/currency_controller.h"
#include "game/screens/currency_panel.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/hop_direction.h"

namespace pg {
namespace {
constexpr float kRestTime = 0.5f;
constexpr float kCueInterval = 0.1f;  // one haptic cue at most per this, across all coins
float lastVibrationTime = 0;          // game time; a new game clock starts below it
}  // namespace

void CoinParticle::OnExitPool() {
  // Cleared first, since a reused coin would otherwise keep the target of its previous use when
  // the panel or its item is not found.
  collectTarget = nullptr;
  if (const CurrencyPanel* panel = PanelController::GetPanel<CurrencyPanel>())
    if (const CurrencyPanel::CurrencyItem* item = panel->GetCurrencyItem(CurrencyType::Coin))
      collectTarget = item->icon;
  gameObject().SetActive(true);
  transform().SetLocalScale({0, 0, 0});
}

void CoinParticle::Init(int coins, Vec2 worldPos) {
  amount = coins;
  // Booked before the animation; InvokePendingDelta must later release the same amount, so amount
  // must not change in between.
  if (CurrencyController* bank = CurrencyController::Instance())
    bank->ChangeAmount(amount, CurrencyType::Coin, true);
  Transform& t = transform();
  t.SetPosition({worldPos, 0});
  t.SetLocalScale({0, 0, 0});
  const Hop hop = DrawHop(worldPos, SidewaysHopDirection());
  Ref<CoinParticle> self(*this);
  Sequence seq = tween::MakeSequence();
  seq.Append(tween::Scale(t, 1.0f, scaleInTime).SetEase(Ease::OutBack));
  // Joined to the scale tween, so the coin grows while it hops; the rest follows both.
  seq.Join(tween::Jump(t, hop.landing, hop.height, 1, hop.time).SetEase(Ease::Linear));
  seq.AppendInterval(kRestTime);
  // The landing point is copied because hop is gone by then, and the Ref covers a coin destroyed
  // in the meantime.
  seq.OnComplete([self, from = hop.landing.xy()] {
    if (CoinParticle* c = self.TryGet()) c->StartCollect(from);
  });
  ReplaceSequence(seq);
}

void CoinParticle::StartCollect(Vec2 from) {
  Tween flight;
  if (!BuildFlight(from, flight)) {
    // The display is gone: the coins still reach the shown amount.
    if (CurrencyController* bank = CurrencyController::Instance())
      bank->InvokePendingDelta(CurrencyType::Coin, amount);
    return;
  }
  Sequence seq = tween::MakeSequence();
  seq.Append(flight);
  ReplaceSequence(seq);
}

void CoinParticle::Collected() {
  const float now = GameTime().time();
  // The second test lets a cue through after the game clock restarts; otherwise cues would stay
  // silent until the new clock passed the old time.
  if (now - lastVibrationTime > kCueInterval || now < lastVibrationTime) {
    lastVibrationTime = now;
    Vibrations::VibrateTiny();
  }
  // Unlike the haptic cue, the sound is requested for every coin, with a random factor from 0.8 to
  // 1.2.
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound("sfx_coin", GameRandom().Range(0.8f, 1.2f), -1, -1);
  if (CurrencyController* bank = CurrencyController::Instance())
    bank->InvokePendingDelta(CurrencyType::Coin, amount);
  Return();
}

}  // namespace pg
