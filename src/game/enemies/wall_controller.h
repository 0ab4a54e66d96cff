#pragma once
// WallController: the player's wall at the bottom of the battlefield, the thing
// the enemies walk to and attack, whose fall loses the battle. Its level, raised
// with gold between battles, sets its hit points, its upgrade price and which
// visual stage is shown; each stage is built of chunks that pop up when shown and
// fall away, nearest the final blow first, when the wall is destroyed.
#include <string>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/object/ref.h"
#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"
#include "game/flow/difficulty_controller.h"

namespace pg {

class GameObject;
class HealthManager;
class ParticleSystem;
class SpriteRenderer;
class WallHealthPanel;

class WallController final : public MonoSingleton<WallController> {
 public:
  // Scene values.
  Ref<GameObject> wallTargetTransform;  // its world y is the line enemies walk to
  int startMaxHP = 500;
  int HPIncreasePerLevel = 100;
  std::vector<Ref<GameObject>> wallLevels;  // visual stages, lowest first; children are chunks
  int wallBaseCost = 5;
  int wallIncPerLevel = 10;
  int wallVisualStep = 10;
  Ref<ParticleSystem> wallUpgradePS;  // burst played on every upgrade

  int level = 0;  // 0-based; shown to the player as level + 1
  Event<> OnWallDestroyed;
  Event<> onWallUpgrade;

  HealthManager* Health() const;

  int GetWallLevel() const { return level; }
  int GetWallUpgradeCost(int wallLevel) const { return wallBaseCost + wallLevel * wallIncPerLevel; }
  int GetMaxHP(int wallLevel) const { return startMaxHP + wallLevel * HPIncreasePerLevel; }
  std::string GetWallHPString(int wallLevel) const { return std::to_string(GetMaxHP(wallLevel)); }
  // The stage shown at a level: one stage per wallVisualStep levels, the last one
  // beyond; a step of 0 keeps the first stage.
  int GetVisualStage(int wallLevel) const;
  // The difficulty's target wall level: the level enemy damage is computed for.
  int GetLevelAdjustedByDifficulty() const {
    const DifficultyController* difficulty = DifficultyController::Instance();
    return difficulty ? difficulty->targetWallLevel : 0;
  }

  void UpgradeWall();
  void InitWall();
  void AnimateWall();
  void AnimateWallSmallJump();
  void SetWallHP();
  void ResetHealth();
  // One enemy hit at a world point (melee strikes and arrows). Only hits during
  // the battle state count: an arrow still flying after the battle ended misses.
  void OnTakeDamage(int damage, Vec2 damagePos);

 protected:
  void OnInitialized() override;

 private:
  struct ChunkData {
    Ref<GameObject> tf;
    Ref<SpriteRenderer> sr;
  };

  void HandleWallVisualAndChunks();
  void TakeDamageVFX(int damage, Vec2 damagePos);
  void HandleWallDeath();
  void PlayDestroyAnimation(Vec2 impactPos);
  GameObject* ShownStage() const;
  bool InBattle() const;

  // Tunables of the chunk animations and the hit squash.
  float startY = -1;            // local y the chunks fall to
  float jumpOvershoot = 1.1f;   // jump height of a chunk's pop-up and fall
  float jumpDuration = 0.3f;    // s
  float perChunkDelay = 0.05f;  // s between successive chunks
  Vec2 hitScale{1.1f, 0.9f};    // y: the stage's vertical scale at the squash's depth
  float hitScaleDuration = 0.1f;

  Transient<Vec2> lastDamagePos_;
  Transient<std::vector<ChunkData>> chunks_;
  Transient<Sequence> chunkSequence_;
  Transient<Sequence> hitScaleTween_;
  Transient<Ref<WallHealthPanel>> wallHealthPanel_;
  ScopedSubscription onDeath_;
};

}  // namespace pg
