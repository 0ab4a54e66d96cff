/*
 * Runs an enemy from its jump-in to its removal. Init resets the walk and starts a timeline that
 * releases the agent; Update then watches the distance to the wall point and starts the attack
 * routine. Hits go through the HealthManager, whose death event comes back as HandleDeath, and the
 * body is removed by an animation trigger or by Update's timer, whichever is first. Whether the
 * agent walks depends on three flags together, so changes to them end in SetStopped. SetUpParts
 * has to run before health, agent or flash material are used.
 */
#include "game/enemies/enemy.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "game/content/enemy_data.h"
#include "game/core/base_pool.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/effects/animation_trigger.h"
#include "game/enemies/booked_shot.h"
#include "game/enemies/enemy_wave_controller.h"
#include "game/enemies/health_bar.h"
#include "game/enemies/health_manager.h"
#include "game/enemies/melee_attacker.h"
#include "game/enemies/ranged_attacker.h"
#include "game/enemies/wall_controller.h"
#include "game/screens/battle_content_panel.h"
#include "game/ui/panel_controller.h"
#include "game/vfx/coin_particle.h"
#include "game/vfx/particles_controller.h"
#include "game/vfx/text_particle.h"
#include "game/vfx/vfx_element_pool.h"

namespace pg {
namespace {

constexpr const char* kFill = "_Fill";
// Counted by Update in game time; the animation trigger may remove the body sooner.
constexpr float kDeathBodySeconds = 1.5f;  // the body goes at the latest this long after death
constexpr float kBossKnockBackCooldown = 2;
constexpr float kMaxPushAngle = 45;  // degrees either side of up

// Signed angle in degrees from up to v, counter-clockwise positive.
float SignedAngleFromUp(Vec2 v) {
  const float length = v.Magnitude();
  // Too short to have a direction, and dividing by it could overflow or give NaN.
  if (length < 1e-15f) return 0;
  // Rounding can carry the quotient just past 1, where acos would return NaN.
  const float cosine = std::clamp(v.y / length, -1.0f, 1.0f);
  const float degrees = std::acos(cosine) * (180.0f / std::numbers::pi_v<float>);
  // The cross product of up and v is -v.x; on the line itself it counts as positive.
  return -v.x >= 0 ? degrees : -degrees;
}

// The unit push for a shot travelling along `travel`: its direction, turned back
// toward up when it leans more than 45 degrees off it. No direction pushes up.
Vec2 PushDirection(Vec2 travel) {
  // The threshold is on the squared length, so any travel shorter than 0.01 counts as no
  // direction.
  if (travel.SqrMagnitude() < 1e-4f) travel = {0, 1};
  // A shot flying right, (1, 0), has the angle -90, which is clamped to -45 and comes out as about
  // (0.71, 0.71): up and to the right.
  const float angle = std::clamp(SignedAngleFromUp(travel), -kMaxPushAngle, kMaxPushAngle);
  const float radians = angle * (std::numbers::pi_v<float> / 180.0f);
  return {-std::sin(radians), std::cos(radians)};
}

// Without a sound controller the call is silently dropped, so callers need no check.
void PlaySound(const std::string& name, float pitch, float cooldown, float volume) {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(name, pitch, cooldown, volume);
}

}  // namespace

// An enemy without a health part counts as already doomed, with 0 hit points.
bool Enemy::WillDie() const { return health_ ? health_->WillDie() : true; }
int Enemy::GetHealth() const { return health_ ? health_->currentHP : 0; }
int Enemy::GetMaxHealth() const { return health_ ? health_->maxHP : 0; }
HealthManager* Enemy::health() const { return health_.TryGet(); }

Vec2 Enemy::AimPoint() const {
  if (GameObject* aim = target.TryGet()) return aim->transform().position().xy();
  return transform().position().xy();
}

const EnemyDataSO& Enemy::Stats() const {
  // Shared default values stand in when no stats are set, so callers can read fields without a
  // null check.
  static const EnemyDataSO kNone{};
  return stats ? *stats : kNone;
}

void Enemy::Awake() { SetUpParts(); }

void Enemy::SetUpParts() {
  if (partsSetUp_) return;
  partsSetUp_ = true;
  health_ = GetComponent<HealthManager>();
  if (!health_) health_ = &gameObject().AddComponent<HealthManager>();
  // The handler captures this; the subscription is a member so that its lifetime is tied to the
  // enemy's.
  healthDeath_ = ScopedSubscription(health_->OnDeath, [this] { HandleDeath(); });
  ai_ = GetComponent<NavAgent>();
  if (!ai_) ai_ = &gameObject().AddComponent<NavAgent>();

  if (!animator) animator = GetComponentInChildren<Animator>(true);
  if (!collider) collider = GetComponent<Collider2D>();

  const EnemyWaveController* waves = EnemyWaveController::Instance();
  // Each enemy gets a material of its own, shared by all its sprites, so a hit flashes the whole
  // body and no other enemy.
  flashMaterial_ = std::make_shared<Material>(waves ? waves->flashShader : EnemyWaveController::kFlashShader);
  flashMaterial_->SetFloat(kFill, 0);

  animationTrigger_ = GetComponentInChildren<AnimationTrigger>(true);
  if (animationTrigger_) trigger2_ = ScopedSubscription(animationTrigger_->OnTriggered2, [this] { DestoryEnemy(); });

  if (Animator* a = animator.TryGet())
    for (SpriteRenderer* sprite : a->gameObject().GetComponentsInChildren<SpriteRenderer>(true))
      sprite->sharedMaterial = flashMaterial_;
}

void Enemy::Init(Vec2 startPos, const EnemyDataSO* overrideStats, int cp, int coins) {
  SetUpParts();
  // At least 1, so that the growth factor CP - 1 below never turns negative.
  CP = std::max(1, cp);
  coinsDropped = coins;
  if (overrideStats) stats = overrideStats;
  const EnemyDataSO& s = Stats();
  // Growth counts from CP 1: health 100 with growth 10 gives 120 at CP 3. The maximum keeps a
  // negative growth from going below the base health.
  health_->Init(std::max(s.health, s.health + s.healthGrowPerCP * (CP - 1)));

  if (EnemyWaveController* waves = EnemyWaveController::Instance())
    wallFall_ = ScopedSubscription(waves->OnWallDestroyed, [this] { OnWallDestroyed(); });
  // Update neither walks the range test nor attacks while this is off, so a fresh enemy does not
  // start on the wall at once.
  IsTargetable = false;

  transform().SetPosition({startPos, 0});
  transform().SetLocalScale({1, 1, 1});
  ai_->updateRotation = false;

  const WallController* wall = WallController::Instance();
  const GameObject* wallLine = wall ? wall->wallTargetTransform.TryGet() : nullptr;
  const float wallY = wallLine ? wallLine->transform().position().y : 0;
  // Straight down from the start, up to 0.5 above the wall line, so a group does not halt on one
  // exact row. Without a wall line the height 0 is used.
  moveTarget = {startPos.x, wallY + GameRandom().Range(0.0f, 0.5f)};
  ai_->SetDestination(moveTarget);
  ai_->speed = s.moveSpeed;
  canMove_ = true;
  wallFallen_ = false;
  // Comes after the two flags above because SetStopped combines all three. The enemy stands still
  // until the spawn timeline releases it.
  SetStopped(true);

  const int wallLevel = wall ? wall->GetLevelAdjustedByDifficulty() : 0;
  if (auto* melee = GetComponent<MeleeAttacker>())
    melee->wallLevel = wallLevel;
  else if (auto* ranged = GetComponent<RangedAttacker>())
    ranged->wallLevel = wallLevel;

  PlaySpawnSequence();
}

void Enemy::PlaySpawnSequence() {
  // An earlier timeline must not release the agent in the middle of the new jump-in.
  spawnSeq_.Kill();
  Random& random = GameRandom();
  const float walkAt = random.Range(1.0f, 1.5f);
  PlaySound("sfx_jump", random.Range(0.8f, 1.2f), -1, 0.8f);
  // The callbacks hold a Ref instead of a raw pointer and look the enemy up when they run, so one
  // that is gone is skipped.
  Ref<Enemy> self(this);
  Sequence seq = tween::MakeSequence();
  seq.InsertCallback(0.45f, [] { PlaySound("sfx_land", GameRandom().Range(0.8f, 1.2f), -1, 0.8f); });
  seq.InsertCallback(walkAt, [self] {
    if (Enemy* e = self.TryGet()) e->SetAnimatorBool("Moving", true);
  });
  // The agent starts 0.1 s after the walk animation, which is 1.1 to 1.6 s after Init.
  seq.InsertCallback(walkAt + 0.1f, [self] {
    if (Enemy* e = self.TryGet()) e->SetStopped(false);
  });
  seq.SetLink(gameObject());
  spawnSeq_ = seq;
}

void Enemy::Update() {
  if (dead) {
    timeTillDeath_ = timeTillDeath_ + GameTime().deltaTime();
    // May be reached in several frames; DestoryEnemy ignores repeated calls.
    if (timeTillDeath_ >= kDeathBodySeconds) DestoryEnemy();
    return;
  }
  if (!IsTargetable || attacking_) return;
  const float range = Stats().range;
  // Compares squares to save the root: a range of 1.5 means a squared distance below 2.25. It is
  // measured to this enemy's own point, not to the nearest part of the wall.
  if ((transform().position().xy() - moveTarget).SqrMagnitude() < range * range) {
    // Frozen through canMove_, so a later SetStopped(false) from a timeline does not by itself set
    // the attacker walking.
    SetCanMove(false);
    SetAvoidance(false);
    StartAttackLoop();
  }
}

void Enemy::StartAttackLoop() {
  // Set before the routine starts, so Update does not start a second loop on the next frame.
  attacking_ = true;
  attackLoop_ = StartRoutine(*this, AttackLoop());
}

void Enemy::StopAttackLoop() {
  if (attackLoop_) StopRoutine(attackLoop_);
  attackLoop_ = RoutineHandle{};
  attacking_ = false;
}

Routine Enemy::AttackLoop() {
  SetAnimatorBool("Moving", false);
  SetAnimatorBool("Attacking", true);
  for (;;) {
    // The attack clip's hit event deals the damage, through the attacker.
    SetAnimatorTrigger("Attack");
    // The wait follows the trigger, so the first swing comes at once. The interval is read anew on
    // each pass, and the loop has no exit of its own: StopAttackLoop ends it.
    co_await WaitSeconds(Stats().attackInterval);
  }
}

// Compares addresses and never dereferences a stored pointer, so stale entries do no harm here.
// One entry goes per call; a shot booked twice keeps its other booking.
bool Enemy::RemoveBooking(const BookedShot& shot) {
  auto it = std::find(reservedProjectiles.begin(), reservedProjectiles.end(), &shot);
  if (it == reservedProjectiles.end()) return false;
  reservedProjectiles.erase(it);
  return true;
}

void Enemy::ReserveDamage(int dmg, BookedShot& shot) {
  health_->ReserveDamage(dmg);
  reservedProjectiles.push_back(&shot);
  // Landing on this enemy settles the booking: the damage counts through
  // OnTakeDamage. Landing on another gives back only this shot's share, so the
  // shots still in flight keep theirs and this enemy is neither shown healthier
  // than it will be nor booked past its hit points. A call for a booking already
  // settled or given back does nothing.
  shot.onProjectileHit = [self = Ref<Enemy>(this), dmg](BookedShot& s, Enemy* struck) {
    Enemy* e = self.TryGet();
    // Striking no enemy leaves the booking to the shot's own give-back.
    if (!e || !struck) return;
    if (!e->RemoveBooking(s)) return;
    if (struck != e && e->health_) e->health_->CancelReservation(dmg);
  };
}

void Enemy::ReserveDamageAOE(BookedShot& shot) {
  reservedProjectiles.push_back(&shot);
  // A shot has a single callback slot, so this replaces the handler of an earlier booking. Any
  // strike clears the entry, even one on no enemy, and no damage is given back because none was
  // reserved.
  shot.onProjectileHit = [self = Ref<Enemy>(this)](BookedShot& s, Enemy*) {
    if (Enemy* e = self.TryGet()) e->RemoveBooking(s);
  };
}

void Enemy::CancelReservation(int dmg, BookedShot& shot) {
  // A booking already settled by a hit is no longer in the list, so its damage is not given back a
  // second time.
  if (!RemoveBooking(shot)) return;
  // Ours was the shot's latest booking; its callback must not act for us again.
  shot.onProjectileHit = nullptr;
  if (health_) health_->CancelReservation(dmg);
}

void Enemy::OnTakeDamage(int dmg, Rarity weaponRarity, Vec2 hitDirection, bool shouldStun, bool shouldKnockBack) {
  // A body takes no further damage and shows no hit effects either.
  if (dead) return;
  const float remaining = health_->TakeDamage(dmg);
  const bool boss = IsBoss(type);
  if (boss) knockBackCooldown = kBossKnockBackCooldown;
  // While a stun runs a new hit changes nothing of it: lighting "Stunned" again
  // after the stun's own switch-off step would leave it on for good.
  const bool stunFree = !knockBackTween_.IsActive() && GameTime().time() - timeSinceLastStun > knockBackCooldown;
  // dead is tested again in case this very damage has just run HandleDeath. With a cooldown of 0.5
  // and a last stun at 10.0, the next can start only after 10.5.
  if (remaining > 0 && !dead && stunFree) {
    // A stun goes before a knockback when a shot carries both. A boss skips this branch, and in
    // the next one it plays the hit animation and halts but is not pushed.
    if (!boss && shouldStun) {
      SetAnimatorBool("Stunned", true);
      SetAnimatorTrigger("Hit");
      ApplyKnockBack(hitDirection, true);
    } else if (shouldKnockBack) {
      SetAnimatorBool("Stunned", true);
      SetAnimatorTrigger("Hit");
      ApplyKnockBack(hitDirection, false);
    }
  }
  TakeDamageVFX(dmg, weaponRarity);
  // The bar appears with the first hit survived and is kept for later ones; a killing first hit
  // shows none.
  if (!healthBar_.TryGet() && !dead)
    if (VFXElementPool* pool = VFXElementPool::instance())
      if (auto* bar = pool->Get<EnemyNormalHealthBar>()) healthBar_ = bar->Init(health_.TryGet());
}

void Enemy::ApplyKnockBack(Vec2 hitDirection, bool stunOnly) {
  // A running timeline is left to finish; two at once would apply two pushes and release the agent
  // twice.
  if (knockBackTween_.IsActive()) return;
  timeSinceLastStun = GameTime().time();
  const Vec2 direction = PushDirection(hitDirection);
  SetStopped(true);
  const bool pushes = !stunOnly && !IsBoss(type);
  if (pushes) SetAvoidance(false);
  const float distance = pushes ? knockBackForce : 0;
  // The recovery steps run at this time, 0.1 s and 0.2 s later: for 0.4 that is 0.4, 0.5 and 0.6
  // s. The push itself lasts stunDuration.
  const float switchOff = GameRandom().Range(0.3f, 0.5f);

  Ref<Enemy> self(this);
  auto pushed = std::make_shared<float>(0);  // share of the push applied so far
  Sequence seq = tween::MakeSequence();
  seq.Insert(0, tween::To<float>(
                    [pushed] { return *pushed; },
                    [self, pushed, direction, distance](float v) {
                      // The tween yields the total share, but Move takes a displacement, so only
                      // the increase is applied: from 0.5 to 0.7 with distance 1 moves 0.2. The
                      // steps add up to the full distance whatever the frame rate.
                      const float step = v - *pushed;
                      *pushed = v;
                      Enemy* e = self.TryGet();
                      if (e && distance != 0 && e->ai_) e->ai_->Move(direction * (distance * step));
                    },
                    1.0f, stunDuration)
                    .SetEase(Ease::OutCubic));
  seq.InsertCallback(switchOff, [self] {
    if (Enemy* e = self.TryGet()) e->SetAnimatorBool("Stunned", false);
  });
  seq.InsertCallback(switchOff + 0.1f, [self] {
    Enemy* e = self.TryGet();
    if (!e) return;
    if (e->attacking_) {
      // The loop starts again from its first step once the walk resumes.
      e->StopAttackLoop();
      e->SetAnimatorBool("Moving", true);
      e->SetAnimatorBool("Attacking", false);
      e->SetAvoidance(true);
    } else {
      e->SetAvoidance(false);
    }
  });
  seq.InsertCallback(switchOff + 0.2f, [self] {
    if (Enemy* e = self.TryGet()) {
      e->SetStopped(false);
      e->SetCanMove(true);
    }
  });
  seq.SetLink(gameObject());
  knockBackTween_ = seq;
}

void Enemy::TakeDamageVFX(int dmg, Rarity weaponRarity) {
  const Vec2 at = AimPoint();
  if (ParticlesController* particles = ParticlesController::instance())
    particles->PlayAtWithRarity(TypeOfParticleToEmit::OnHit, weaponRarity, 0, {at, 0}, {0, 0, 0}, 1);
  if (VFXElementPool* pool = VFXElementPool::instance()) {
    const PanelController* panels = PanelController::Instance();
    const Color color =
        panels ? panels->GetDefaultColor(PanelController::DefaultColors::Normal) : Color::White();
    if (auto* number = pool->Get<DamageParticle>()) number->Init(std::to_string(dmg), at, color, 50);
  }
  PlaySound("sfx_onHit", 1.5f, -1, -1);

  // A hit during a flash restarts it from the unlit state, so two tweens never fight over the same
  // value.
  flashSeq_.Kill();
  flashMaterial_->SetFloat(kFill, 0);
  // The tween shares ownership of the material and does not touch the enemy, so its getter and
  // setter stay valid on their own.
  std::shared_ptr<Material> material = flashMaterial_;
  auto fill = [material] { return material->GetFloat(kFill); };
  auto setFill = [material](float v) { material->SetFloat(kFill, v); };
  Sequence seq = tween::MakeSequence();
  // Up to full in 0.1 s and back in 0.05 s.
  seq.Append(tween::To<float>(fill, setFill, 1.0f, 0.1f));
  seq.Append(tween::To<float>(fill, setFill, 0.0f, 0.05f));
  seq.SetEase(Ease::InCubic).SetLink(gameObject());
  flashSeq_ = seq;
}

void Enemy::HandleDeath() {
  // Set first, so that whatever the steps below set off already sees a dead enemy, and hits on it
  // return early.
  dead = true;
  StopAttackLoop();
  // A stun's later steps would set the body walking again.
  knockBackTween_.Kill();
  // Dropped so that a further event from the health part cannot run the death twice.
  healthDeath_.Reset();
  IsTargetable = false;
  // The jump-in timeline may still call SetStopped(false); with canMove_ off the body stays put
  // all the same.
  SetCanMove(false);
  SetAvoidance(false);
  SetAnimatorBool("Died", true);
  SetAnimatorTrigger("Die");
  // The body lingers for a moment and must not catch shots meant for the living.
  if (Collider2D* c = collider.TryGet()) c->SetEnabled(false);
  // The 0.2 s cooldown applies per sound name, so several deaths close together do not stack the
  // sound.
  PlaySound("sfx_death", GameRandom().Range(0.9f, 1.1f), 0.2f, -1);
  Vibrations::VibrateTiny();
  if (coinsDropped > 0)
    if (VFXElementPool* pool = VFXElementPool::instance())
      if (auto* coin = pool->Get<CoinParticle>()) coin->Init(coinsDropped, transform().position().xy());
  // Listeners get an enemy that still exists: its object is destroyed later, by Update or the
  // animation trigger.
  OnDeath.Raise(this);
  DespawnHealthBar();
  if (BattleContentPanel* hud = PanelController::GetPanel<BattleContentPanel>()) hud->UpdateEnemyNum(-1);
}

void Enemy::OnWallDestroyed() {
  StopAttackLoop();
  if (dead) return;
  // Nothing is left to walk to: it stands where it is, whatever a jump-in or a
  // stun still has planned.
  wallFallen_ = true;
  // Passes the current value again only to make the agent take in wallFallen_, which from now on
  // overrides any release until the next Init.
  SetStopped(stopped_);
  IsTargetable = false;
  SetAnimatorBool("Moving", false);
  SetAnimatorBool("Attacking", false);
  SetAnimatorBool("Stunned", false);
  SetAnimatorTrigger("Idle");
}

void Enemy::DestoryEnemy() {
  // Both the animation trigger and Update's timer lead here, so only the first call acts.
  if (isDestroying_) return;
  isDestroying_ = true;
  DespawnHealthBar();
  trigger2_.Reset();
  wallFall_.Reset();
  // The tweens are linked to the object and die with it.
  gameObject().scene()->Destroy(gameObject());
}

void Enemy::HideHealthBar() { DespawnHealthBar(); }

void Enemy::UnsubAndDestroy() {
  wallFall_.Reset();
  gameObject().scene()->Destroy(gameObject());
}

void Enemy::SetOwner(BasePool* owner) { owner_ = owner; }

void Enemy::DespawnHealthBar() {
  if (HealthBar* bar = healthBar_.TryGet()) bar->Despawn();
  // The bar comes from a pool; keeping the reference could later despawn it while another enemy is
  // using it.
  healthBar_ = nullptr;
}

void Enemy::SetStopped(bool stopped) {
  // Stores what was asked for, while the agent gets the combination: SetStopped(false) with
  // canMove_ off still halts it, and the request takes effect once canMove_ is on.
  stopped_ = stopped;
  if (NavAgent* agent = ai_.TryGet()) agent->SetStopped(stopped_ || !canMove_ || wallFallen_);
}

void Enemy::SetCanMove(bool canMove) {
  canMove_ = canMove;
  // Recomputes the agent's state with the new flag and leaves the stop request unchanged.
  SetStopped(stopped_);
}

void Enemy::SetAvoidance(bool on) {
  if (NavAgent* agent = ai_.TryGet()) agent->avoidance = on;
}

void Enemy::SetAnimatorBool(const char* name, bool value) {
  if (Animator* a = animator.TryGet()) a->SetBool(name, value);
}

void Enemy::SetAnimatorTrigger(const char* name) {
  if (Animator* a = animator.TryGet()) a->SetTrigger(name);
}

}  // namespace pg
