/*
 * Builds the templates for four pooled battle effects (enemy health bars, damage numbers, coins
 * and reward icons) and registers them with one VFXElementPool. Each template function creates an
 * object, adds its component and renderers and returns the component, whose address goes into the
 * pool's list. The sorting orders below decide how the effects overlap.
 */
#include "game/scene/vfx_pool_scene.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/enemies/health_bar.h"
#include "game/vfx/bar_fill.h"
#include "game/vfx/battle_over_reward_particle.h"
#include "game/vfx/coin_particle.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

// Above the enemies and the bursts, below the floating numbers.
constexpr int kBarOrder = 35;
constexpr int kNumberOrder = 40;
constexpr int kCoinOrder = 45;  // coins and reward icons
constexpr Vec2 kBarSize{1.0f, 0.2f};
constexpr float kFillInset = 0.04f;

SpriteRenderer& AddSprite(Scene& scene, GameObject& parent, const char* name, const char* sprite, Vec2 size,
                          Color color, int order) {
  SpriteRenderer& r = scene.CreateObject(name, &parent).AddComponent<SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.color = color;
  r.sortingOrder = order;
  return r;
}

BarFill& AddFill(Scene& scene, GameObject& bar, const char* name, Color color, int order) {
  // The inset is taken off both sides: 1.0 - 0.08 = 0.92 wide and 0.2 - 0.08 = 0.12 high, which
  // leaves a rim of 0.04 of the frame visible all round.
  const Vec2 size{kBarSize.x - 2 * kFillInset, kBarSize.y - 2 * kFillInset};
  BarFill& fill = AddSprite(scene, bar, name, "fx_health_bar_fill", size, color, order)
                      .gameObject()
                      .AddComponent<BarFill>();
  // Must equal the size given to the sprite, since it records the width and height of a full bar.
  fill.fullSize = size;
  return fill;
}

EnemyNormalHealthBar& HealthBarTemplate(Scene& scene) {
  GameObject& t = scene.CreateTemplate("EnemyNormalHealthBar");
  EnemyNormalHealthBar& bar = t.AddComponent<EnemyNormalHealthBar>();
  AddSprite(scene, t, "Frame", "fx_health_bar_frame", kBarSize, Color::White(), kBarOrder);
  // The frame is drawn at 35, the white fill at 36 and the coloured fill at 37. The white one
  // therefore shows just where the coloured one is shorter, and all three stay under the numbers
  // at 40.
  bar.whiteBar = &AddFill(scene, t, "WhiteBar", Color::White(), kBarOrder + 1);
  bar.colouredBar = &AddFill(scene, t, "ColouredBar", {0.93f, 0.23f, 0.25f, 1}, kBarOrder + 2);
  return bar;
}

DamageParticle& DamageNumberTemplate(Scene& scene) {
  GameObject& t = scene.CreateTemplate("DamageParticle");
  DamageParticle& number = t.AddComponent<DamageParticle>();
  // The text renderer sits on the same object as the particle, which reaches it through tmpText.
  TextRenderer& label = t.AddComponent<TextRenderer>();
  label.sortingOrder = kNumberOrder;
  number.tmpText = &label;
  return number;
}

CoinParticle& CoinTemplate(Scene& scene) {
  GameObject& t = scene.CreateTemplate("CoinParticle");
  CoinParticle& coin = t.AddComponent<CoinParticle>();
  SpriteRenderer& sprite = t.AddComponent<SpriteRenderer>();
  sprite.sprite = "coin";  // the coin every price and counter shows
  sprite.size = {0.45f, 0.45f};
  sprite.sortingOrder = kCoinOrder;
  return coin;
}

BattleOverRewardParticle& RewardIconTemplate(Scene& scene) {
  GameObject& t = scene.CreateTemplate("BattleOverRewardParticle");
  BattleOverRewardParticle& icon = t.AddComponent<BattleOverRewardParticle>();
  SpriteRenderer& image = t.AddComponent<SpriteRenderer>();
  image.sprite = "icon_gold";
  image.size = {0.8f, 0.8f};
  image.sortingOrder = kCoinOrder;
  // Gives the particle its renderer, so the gold icon set above is a starting picture that can be
  // replaced.
  icon.rewardImage = &image;
  return icon;
}

}  // namespace

VFXElementPool& AddVfxElementPool(Scene& scene, GameObject& parent) {
  VFXElementPool& pool = scene.CreateObject("VFXElementPool", &parent).AddComponent<VFXElementPool>();
  // The pool keeps pointers to the template components, so the templates have to live as long as
  // the pool uses them. A new effect needs a template function and an entry here.
  pool.poolsInfo = {{&HealthBarTemplate(scene), 40, {}},
                    {&DamageNumberTemplate(scene), 40, {}},
                    {&CoinTemplate(scene), 30, {}},
                    {&RewardIconTemplate(scene), 10, {}}};
  return pool;
}

}  // namespace pg
