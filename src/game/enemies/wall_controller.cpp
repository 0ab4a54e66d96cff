/*
 * Keeps the wall's hit points, shown stage and chunk animations in step with its level. Set-up and
 * upgrades both go through SetWallHP and HandleWallVisualAndChunks, which also rebuilds chunks_,
 * the list behind the animations and the placing of damage numbers. A hit enters at OnTakeDamage
 * and goes to the health component; the killing blow comes back through OnDeath to HandleWallDeath
 * before OnTakeDamage goes on to its feedback. One sequence drives the chunks and another the
 * whole stage, and each is killed before its replacement is built.
 */
#include "game/enemies/wall_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/currency_type.h"
#include "game/effects/camera_controller.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_manager.h"
#include "game/flow/battle_state.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_flow_queries.h"
#include "game/progression/currency_controller.h"
#include "game/screens/wall_health_panel.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

constexpr float kDamageNumberFontSize = 55;

Vec2 WorldXY(const GameObject& g) { return g.transform().position().xy(); }

}  // namespace

HealthManager* WallController::Health() const { return GetComponent<HealthManager>(); }

// The + 1 makes stages change on the level number the player sees. With a step of 10 and three
// stages, level 8 gives 9 / 10 = 0, level 9 gives 1, and level 29 gives 3, clamped to 2.
int WallController::GetVisualStage(int wallLevel) const {
  const int last = static_cast<int>(wallLevels.size()) - 1;
  if (wallVisualStep == 0 || last <= 0) return 0;
  return std::clamp((wallLevel + 1) / wallVisualStep, 0, last);
}

void WallController::OnInitialized() {
  // The stages are the wall's only data authored in the scene; without one the
  // wall has nothing to show, hit or knock down.
  if (wallLevels.empty())
    throw std::runtime_error(
        "game scene: WallController.wallLevels: is empty; the wall needs at least one stage");
  HealthManager* health = Health();
  if (!health) throw std::runtime_error("game scene: WallController: its object has no HealthManager");
  health->diesAtZero = true;

  // The order matters: InitWall sets the level and collects the chunks that AnimateWall moves, and
  // SetWallHP computes the maximum from that level.
  InitWall();
  AnimateWall();
  SetWallHP();
  onDeath_ = ScopedSubscription(health->OnDeath, [this] { HandleWallDeath(); });
}

// Without a game controller the level stays as it was.
void WallController::InitWall() {
  if (const GameController* game = GameController::Instance()) level = game->currentWallLevel;
  HandleWallVisualAndChunks();
}

void WallController::HandleWallVisualAndChunks() {
  const int shown = GetVisualStage(level);
  for (size_t i = 0; i < wallLevels.size(); ++i)
    if (GameObject* stage = wallLevels[i].TryGet()) stage->SetActive(static_cast<int>(i) == shown);

  // Chunks belong to the shown stage, so the list is rebuilt along with it. A child without a
  // sprite renderer is left out, and so is neither animated nor considered when a damage number is
  // placed.
  chunks_.clear();
  GameObject* stage = ShownStage();
  if (!stage) return;
  for (Transform* child : stage->transform().children()) {
    GameObject& chunk = child->gameObject();
    if (SpriteRenderer* sr = chunk.GetComponent<SpriteRenderer>())
      chunks_.push_back({&chunk, sr});
    else
      log::Warning("[WallController] Chunk '" + chunk.name() + "' has no SpriteRenderer \u2013 skipping.",
                   this);
  }
}

// The size check covers an empty wallLevels, for which GetVisualStage still returns 0.
GameObject* WallController::ShownStage() const {
  const size_t shown = static_cast<size_t>(GetVisualStage(level));
  return shown < wallLevels.size() ? wallLevels[shown].TryGet() : nullptr;
}

void WallController::AnimateWall() {
  if (chunks_.empty()) return;
  chunkSequence_.Kill();
  Sequence s = tween::MakeSequence();
  for (size_t i = 0; i < chunks_.size(); ++i) {
    GameObject* chunk = chunks_[i].tf.TryGet();
    if (!chunk) continue;
    Transform& t = chunk->transform();
    // Only y is reset, to the standing height of 0; x and z keep the chunk's place in the wall.
    // This also lifts chunks that an earlier fall left at startY.
    Vec3 rest = t.localPosition();
    rest.y = 0;
    t.SetLocalPosition(rest);
    t.SetLocalScale({1, 0, 1});
    // Starts are staggered but overlap: with the default timings chunk 4 begins at 0.2 s and lands
    // at 0.5 s, while chunk 5 has been moving since 0.25 s.
    const float at = static_cast<float>(i) * perChunkDelay;
    s.Insert(at, tween::LocalJump(t, rest, jumpOvershoot, 1, jumpDuration).SetEase(Ease::OutQuad));
    s.Insert(at, tween::ScaleY(t, 1, jumpDuration).SetEase(Ease::OutBack));
  }
  chunkSequence_ = s;
}

void WallController::AnimateWallSmallJump() { AnimateWall(); }

// Refills the wall to the maximum for its level, for example 500 + 3 * 100 = 800 at level 3, and
// looks up the panel that later hits will update.
void WallController::SetWallHP() {
  const int maxHP = GetMaxHP(level);
  if (HealthManager* health = Health()) health->Init(maxHP);
  wallHealthPanel_ = PanelController::GetPanel<WallHealthPanel>();
  if (WallHealthPanel* panel = wallHealthPanel_.TryGet()) panel->UpdateHealth(maxHP, maxHP);
}

void WallController::ResetHealth() { SetWallHP(); }

void WallController::UpgradeWall() {
  CurrencyController* currency = CurrencyController::Instance();
  const int price = GetWallUpgradeCost(level);
  if (!currency || !currency->HasEnough(price, CurrencyType::Gold)) {
    TovLog::LogWarning("Not enough gold to upgrade the wall: it costs " + std::to_string(price) +
                           ", the balance is " +
                           std::to_string(currency ? currency->GetAmount(CurrencyType::Gold) : 0) + ".",
                       this);
    return;
  }
  // Price and old stage must both be read before the level goes up. At level 3 the upgrade costs 5
  // + 3 * 10 = 35.
  const int stageBefore = GetVisualStage(level);
  currency->ChangeAmount(-price, CurrencyType::Gold, false);
  ++level;
  if (GameController* game = GameController::Instance()) {
    game->currentWallLevel = level;
    game->SaveProgress();
  }
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound("ui_buy", 1, -1, -1);
  onWallUpgrade.Raise();

  SetWallHP();
  HandleWallVisualAndChunks();
  if (ParticleSystem* burst = wallUpgradePS.TryGet()) burst->Play();
  // Chunks pop up again only when a new stage appears; with a step of 10 that happens going from
  // level 8 to 9, but not from 9 to 10.
  if (GetVisualStage(level) != stageBefore) AnimateWallSmallJump();
}

bool WallController::InBattle() const { return GameFlowIsIn<IBattle>(); }

void WallController::OnTakeDamage(int damage, Vec2 damagePos) {
  HealthManager* health = Health();
  if (damage <= 0 || !health || health->Dead() || !InBattle()) return;
  // Stored before the damage is applied, because a fatal hit runs HandleWallDeath inside
  // TakeDamage, and that reads this position to order the falling chunks.
  lastDamagePos_ = damagePos;
  health->TakeDamage(damage);  // a fall is handled inside this call

  if (WallHealthPanel* panel = wallHealthPanel_.TryGet())
    panel->UpdateHealth(health->Dead() ? 0 : health->currentHP, health->maxHP);
  TakeDamageVFX(damage, damagePos);
  if (CameraController* camera = CameraController::Instance()) camera->Shake();
  Vibrations::VibrateMedium();
  if (SoundController* sound = SoundController::Instance())
    sound->PlaySound("sfx_kick", GameRandom().Range(0.8f, 1.1f), -1, 0.25f);
}

// Shows the number near the chunk closest to the hit, then squashes the whole stage. Squared
// distances are enough for the comparison, and on a tie the earlier chunk wins.
void WallController::TakeDamageVFX(int damage, Vec2 damagePos) {
  const GameObject* nearest = nullptr;
  float nearestSqr = 0;
  for (const ChunkData& chunk : chunks_) {
    const GameObject* g = chunk.tf.TryGet();
    if (!g) continue;
    const float d = (WorldXY(*g) - damagePos).SqrMagnitude();
    if (!nearest || d < nearestSqr) nearest = g, nearestSqr = d;
  }
  if (nearest) {
    Random& random = GameRandom();
    const float dx = random.Range(-0.5f, 0.5f);
    const float dy = random.Range(0.2f, 0.6f);
    const PanelController* panels = PanelController::Instance();
    const Color red =
        panels ? panels->GetDefaultColor(PanelController::DefaultColors::Red) : Color{1, 0, 0, 1};
    if (VFXElementPool* vfx = VFXElementPool::instance())
      if (auto* number = vfx->Get<DamageParticle>())
        number->Init(std::to_string(damage), WorldXY(*nearest) + Vec2{dx, dy}, red, kDamageNumberFontSize);
  }

  GameObject* stage = ShownStage();
  if (!stage) return;
  hitScaleTween_.Kill();
  Transform& t = stage->transform();
  Sequence s = tween::MakeSequence();
  // With the defaults the stage drops to 0.9 of its height in 0.02 s and recovers in 0.08 s.
  // Ending at exactly 1 means hits in quick succession cannot add up to a lasting squash.
  s.Append(tween::Scale(t, Vec3{1, hitScale.y, 1}, 0.2f * hitScaleDuration).SetEase(Ease::OutBack))
      .Append(tween::Scale(t, Vec3{1, 1, 1}, 0.8f * hitScaleDuration).SetEase(Ease::OutBack));
  hitScaleTween_ = s;
}

// Listeners of OnWallDestroyed run first, then the game controller gets BattleLost from
// PlayDestroyAnimation, and the enemies are told last.
void WallController::HandleWallDeath() {
  log::Info("[WallController] The wall has been destroyed!", this);
  OnWallDestroyed.Raise();
  PlayDestroyAnimation(lastDamagePos_);
  if (EnemyWaveController* waves = EnemyWaveController::Instance()) waves->InvokeAllEnemiesWallDestroyed();
}

void WallController::PlayDestroyAnimation(Vec2 impactPos) {
  // Sorts a copy, so chunks_ keeps the stage's child order for the next pop-up.
  std::vector<ChunkData> order = chunks_;
  // Destroyed chunks must go before the sort, whose comparison dereferences both references.
  std::erase_if(order, [](const ChunkData& c) { return !c.tf.alive(); });
  std::stable_sort(order.begin(), order.end(), [impactPos](const ChunkData& a, const ChunkData& b) {
    return (WorldXY(*a.tf) - impactPos).SqrMagnitude() < (WorldXY(*b.tf) - impactPos).SqrMagnitude();
  });
  // Comes before the empty check, so the battle is lost even when no chunk is left to animate.
  if (GameController* game = GameController::Instance()) game->BattleLost();
  if (order.empty()) return;

  chunkSequence_.Kill();
  Sequence s = tween::MakeSequence();
  for (size_t k = 0; k < order.size(); ++k) {
    Transform& t = order[k].tf->transform();
    Vec3 fallen = t.localPosition();
    fallen.y = startY;
    const float at = static_cast<float>(k) * perChunkDelay;
    s.Insert(at, tween::LocalJump(t, fallen, jumpOvershoot, 1, jumpDuration).SetEase(Ease::InQuad));
    // Flattening takes half the jump, 0.15 s by default, so a chunk has no height left by the time
    // it comes down to startY.
    s.Insert(at, tween::ScaleY(t, 0, 0.5f * jumpDuration).SetEase(Ease::InBack));
  }
  chunkSequence_ = s;
}

}  // namespace pg
