/*
 * Plays the battle-over screen as a chain of timed sequences, from the title through the chest to
 * the loot. SetData starts PlaySequence, whose last callback starts ChestAnimationSequence; that
 * one fills the bar and sets the animator's Upgrade and Open triggers. The animator answers
 * through the AnimationTrigger relay, which leads to the chest's new art and, on opening, to
 * FillLoot and ShowButtonAndLoot. The continue button then calls returnToMainMenu. The panel is
 * reused for each battle, so PlaySequence first kills what still runs and resets the screen.
 * Delayed callbacks hold a Ref and do nothing to a panel that is gone.
 */
#include "game/screens/battle_over_rewards_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/math/approx.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/random/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/content/so_holder.h"
#include "game/core/tov_log.h"
#include "game/effects/animation_trigger.h"
#include "game/effects/sound_controller.h"
#include "game/effects/vibrations.h"
#include "game/progression/chest_controller.h"
#include "game/progression/chest_index.h"
#include "game/screens/battle_over_reward_ui_item.h"
#include "game/screens/screen_effect.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/feedback_button.h"

namespace pg {
namespace {

constexpr std::array<Vec2, BattleOverRewardsPanel::kCheckpointCount> kCheckpointPositions{
    {{-249, 0}, {-84, 0}, {84, 0}, {249, 0}, {410, 0}}};
constexpr float kCheckpointStep = 0.2f;
constexpr float kUpgradeDelay = 0.35f;  // from a checkpoint's burst to the chest's upgrade
constexpr float kOpenPause = 0.5f;      // after the bar and every checkpoint, before the chest opens
constexpr float kChestLead = 0.5f;      // from the title's arrival to the bar's start
constexpr float kPerStepExtra = 0.08f;  // the bar's time per fifth is T plus this

// Does nothing without a SoundController. The negative defaults are handed on to PlaySound as they
// are.
void Play(const std::string& sound, float pitch = 1, float cooldown = -1, float volume = -1) {
  if (SoundController* sounds = SoundController::Instance())
    sounds->PlaySound(sound, pitch, cooldown, volume);
}

// Holds the group by reference, so the group must outlive the tween. The callers put it into a
// sequence that is linked to the panel's object and that KillSequences stops.
Tween Fade(CanvasGroup& group, float to, float duration) {
  return tween::To<float>([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to,
                          duration);
}

Tween ScaleTo(Transform& t, Vec3 to, float duration, Ease ease = Ease::OutBack) {
  return tween::Scale(t, to, duration).SetEase(ease);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
  if (CanvasGroup* g = group.TryGet()) g->alpha = alpha;
}

// Null without a ChestController, so callers check the result before they touch the art.
const ChestData* Chest(int index) {
  const ChestController* chests = ChestController::Instance();
  return chests ? chests->GetChestData(index) : nullptr;
}

// Empty when there is no holder or no data for the id; the row or icon is still made, just with an
// empty sprite name.
std::string CardIcon(const std::string& weaponId) {
  const SOHolder* holder = SOHolder::Instance();
  const WeaponDataSO* data = holder ? holder->GetWeaponDataSO(weaponId) : nullptr;
  return data ? data->icon : std::string();
}

}  // namespace

// The relay's two events are the animator's way back into this class: the first reports an
// upgrade, the second the opening. The scoped subscriptions are members, so they last as long as
// the panel and end with it.
void BattleOverRewardsPanel::Init() {
  Panel::Init();
  Ref<BattleOverRewardsPanel> self = *this;
  if (AnimationTrigger* relay = animationTrigger.TryGet()) {
    upgradeHeard_ = ScopedSubscription(relay->OnTriggered, [self] {
      if (BattleOverRewardsPanel* panel = self.TryGet()) panel->OnChestUpgradeTrigger();
    });
    openHeard_ = ScopedSubscription(relay->OnTriggered2, [self] {
      if (BattleOverRewardsPanel* panel = self.TryGet()) panel->OnChestOpeneTrigger();
    });
  }
}

void BattleOverRewardsPanel::Close(float animTime, bool animateFade) {
  // A sequence left running would open the chest, and spend the game's random
  // draws on icons, after the player has gone on.
  KillSequences();
  Panel::Close(animTime, animateFade);
}

void BattleOverRewardsPanel::OnDestroy() { KillSequences(); }

// The sequences start one another, so any of them may be the one alive when the screen closes, is
// destroyed or is replayed. The fail-safe is a separate delayed call and has to be stopped too, or
// it would open the chest during a later show.
void BattleOverRewardsPanel::KillSequences() {
  mainSequence.Kill();
  chestSequence_.Kill();
  lootSequence_.Kill();
  openFailSafe_.Kill();
  for (const Sequence& checkpoint : checkpointSequences_) checkpoint.Kill();
  checkpointSequences_.clear();
}

// The rewards are stored before the sequence starts because FillLoot consumes them much later. A
// NaN share becomes 0 first, as std::clamp is not meant for NaN. A share of 1.3 is clamped to 1
// and plays as a win; 0.97 plays as a loss.
void BattleOverRewardsPanel::SetData(float completionPercentage, std::vector<RewardData> rewards) {
  currentRewards = std::move(rewards);
  const float p = std::isnan(completionPercentage) ? 0 : std::clamp(completionPercentage, 0.0f, 1.0f);
  progression_ = p;
  PlaySequence(math::Approximately(p, 1), p);
}

// Puts each animated part into its starting pose. The tweens built later carry only their end
// values, so whatever is left out here would start from where the last battle left it. Run it
// after KillSequences, or a live tween would overwrite these values.
void BattleOverRewardsPanel::ResetScreen() {
  for (const Ref<BattleOverRewardUIItem>& row : rewardItems)
    if (BattleOverRewardUIItem* item = row.TryGet()) {
      // AddLootUnit takes an inactive row as free, so switching the rows off is what empties the
      // list. Rows added for an earlier battle are kept and used again.
      item->ResetItemAmount();
      item->gameObject().SetActive(false);
    }
  // Input stays off until ShowButtonAndLoot has finished.
  if (canvasGroup) canvasGroup->blocksRaycasts = false;

  SetAlpha(preScreenBackground, 0);
  for (GameObject* ribbon : {ribbonMain.TryGet(), ribbonLeftEdge.TryGet(), ribbonRightEdge.TryGet()})
    if (ribbon) ribbon->transform().SetLocalScale({0, 0, 1});
  for (UiText* text : {battleText.TryGet(), winConditionText.TryGet(), levelText.TryGet()})
    if (text) text->transform().SetLocalScale({0, 0, 1});
  SetAlpha(winBackgroundGroup, 0);
  SetAlpha(loseBackgroundGroup, 0);
  if (CanvasGroup* title = titlePanel.TryGet()) {
    title->alpha = 1;
    if (auto* rect = title->gameObject().GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
  }
  if (CanvasGroup* progress = progressPanel.TryGet()) {
    progress->alpha = 0;
    progress->transform().SetLocalScale({0, 0, 1});
  }
  // The loot and the button pop in from nothing when the chest opens.
  for (CanvasGroup* group : {lootPanel.TryGet(), nextButton.TryGet()})
    if (group) {
      group->alpha = 0;
      group->transform().SetLocalScale({0, 0, 1});
    }
  if (GameObject* chest = chestPanel.TryGet()) chest->SetActive(false);

  if (UiText* percent = chestSliderProgress.TryGet()) percent->SetText("0%");
  // Set without notifying, so that listeners do not take the reset for a change of the slider.
  if (UiSlider* slider = chestSlider.TryGet()) slider->SetValueWithoutNotify(0);
  // Both arts go back to the first chest, closed: the last battle's opened chest
  // must not greet the next one.
  if (const ChestData* first = Chest(0)) {
    if (UiImage* closed = chestImage.TryGet()) closed->sprite = first->art;
    if (UiImage* opened = chestImageOpened.TryGet()) opened->sprite = first->artOpened;
  }
  if (UiImage* closed = chestImage.TryGet()) closed->gameObject().SetActive(true);
  if (UiImage* opened = chestImageOpened.TryGet()) opened->gameObject().SetActive(false);
  // A trigger left over from a show that was cut short must not fire in this one, so both are
  // cleared before the animator returns to idle.
  if (Animator* animator = chestAnimator.TryGet()) {
    animator->ResetTrigger("Upgrade");
    animator->ResetTrigger("Open");
    animator->Play("idle");
  }

  for (int i = 0; i < kCheckpointCount; ++i)
    if (RectTransform* checkpoint = checkPoints[static_cast<size_t>(i)].TryGet()) {
      checkpoint->SetAnchoredPosition(kCheckpointPositions[static_cast<size_t>(i)]);
      // The first child is what CheckpointSequence hides when the bar reaches the point, so it is
      // shown again here.
      if (checkpoint->transform().childCount() > 0)
        checkpoint->transform().GetChild(0)->gameObject().SetActive(true);
    }

  // Both are stopped because PlaySequence starts only one of them, and the last battle may have
  // started the other.
  if (ScreenEffect* confetti = coffetiParicle.TryGet()) confetti->Stop();
  if (ScreenEffect* rain = rainParticle.TryGet()) rain->Stop();
  currentChestIndex = 0;
  chestOpened_ = false;
}

// Builds the title part on one timeline: T is the length of one pop-in and M that of the title's
// move. Killing comes before resetting, and both before any tween is made. Parts missing from the
// scene are skipped without shifting the times of the others.
void BattleOverRewardsPanel::PlaySequence(bool isWin, float progression) {
  KillSequences();
  ResetScreen();
  const float T = defaultAnimationTime, M = titleMoveDuration;

  // With an index of 4 a win shows LEVEL 4 and a loss LEVEL 5: the text counts on the index having
  // already moved on after a win.
  const int index = currentLevelIndex ? currentLevelIndex() : 0;
  if (UiText* level = levelText.TryGet()) level->SetText("LEVEL " + std::to_string(index + (isWin ? 0 : 1)));
  if (CanvasGroup* win = winBackgroundGroup.TryGet()) win->gameObject().SetActive(isWin);
  if (CanvasGroup* lose = loseBackgroundGroup.TryGet()) lose->gameObject().SetActive(!isWin);
  if (UiText* result = winConditionText.TryGet()) result->SetText(isWin ? "SUCCESSFUL" : "FAILED");
  if (ScreenEffect* weather = (isWin ? coffetiParicle : rainParticle).TryGet()) weather->Play();

  Sequence seq = tween::MakeSequence();
  if (CanvasGroup* dim = preScreenBackground.TryGet()) seq.Insert(0, Fade(*dim, 1, fadeDuration));
  if (GameObject* ribbon = ribbonMain.TryGet()) {
    seq.Insert(0, tween::ScaleY(ribbon->transform(), 1, 0.4f * T).SetEase(Ease::OutBack));
    seq.Insert(0, tween::ScaleX(ribbon->transform(), 1, T).SetEase(Ease::OutBack));
  }
  const std::pair<UiText*, float> texts[] = {
      {battleText.TryGet(), 0.3f}, {winConditionText.TryGet(), 0.5f}, {levelText.TryGet(), 0.7f}};
  for (auto [text, at] : texts)
    if (text) seq.Insert(at * T, ScaleTo(text->transform(), {1, 1, 1}, T));
  if (GameObject* left = ribbonLeftEdge.TryGet())
    seq.Insert(0.5f * T, ScaleTo(left->transform(), {1, 1, 1}, T));
  // The right edge ends at x scale -1, which mirrors it against the left one. Ending at 1 would
  // turn it the wrong way round.
  if (GameObject* right = ribbonRightEdge.TryGet())
    seq.Insert(0.5f * T, ScaleTo(right->transform(), {-1, 1, 1}, T));
  Ref<BattleOverRewardsPanel> self = *this;
  seq.InsertCallback(0.6f * T, [self] {
    if (BattleOverRewardsPanel* panel = self.TryGet())
      if (ScreenEffect* spark = panel->sparkParticle.TryGet()) spark->Play();
  });

  // The ribbon's last text lands at 1.7 T; the title then rests for T.
  const float titleAt = std::max(fadeDuration, 1.7f * T) + T;
  if (CanvasGroup* title = titlePanel.TryGet())
    if (auto* rect = title->gameObject().GetComponent<RectTransform>()) {
      // Without a target the title slides to y 0, where ResetScreen put it, so it stays in place
      // while the timeline keeps its length.
      const RectTransform* target = titleEndTargetPosition.TryGet();
      const float endY = target ? target->anchoredPosition().y : 0;
      seq.Insert(titleAt, SlideAnchored(*rect, SlideAxis::Y, endY, M, Ease::InOutBack));
    }
  if (CanvasGroup* backdrop = (isWin ? winBackgroundGroup : loseBackgroundGroup).TryGet())
    seq.Insert(titleAt, Fade(*backdrop, 1, M));
  // The chest appears at the moment the title starts to move away.
  seq.InsertCallback(titleAt, [self] {
    if (BattleOverRewardsPanel* panel = self.TryGet())
      if (GameObject* chest = panel->chestPanel.TryGet()) chest->SetActive(true);
    Play("sfx_chestFall");
  });
  // D is when the title arrives. With T 0.5, M 0.4 and a short fade, titleAt is 0.85 + 0.5 = 1.35
  // and D is 1.75; the progress panel starts at 1.55, halfway through the move, and the bar at
  // 2.25.
  const float D = titleAt + M;
  if (CanvasGroup* progress = progressPanel.TryGet()) {
    seq.Insert(D - 0.5f * M, Fade(*progress, 1, T));
    seq.Insert(D - 0.5f * M, ScaleTo(progress->transform(), {1, 1, 1}, T));
  }
  seq.InsertCallback(D + kChestLead, [self, progression] {
    if (BattleOverRewardsPanel* panel = self.TryGet()) panel->ChestAnimationSequence(progression);
  });
  seq.SetLink(gameObject());
  mainSequence = seq;
}

// Fills the bar at a steady A seconds per fifth, so it passes each checkpoint just when that
// checkpoint's own sequence starts at a multiple of A. This holds only while the ease is linear
// and barTime is 5 * A * p; change one of them and the bursts drift away from the bar.
void BattleOverRewardsPanel::ChestAnimationSequence(float progression) {
  const float T = defaultAnimationTime;
  const float A = T + kPerStepExtra;
  const float p = std::clamp(progression, 0.0f, 1.0f);
  Ref<BattleOverRewardsPanel> self = *this;

  Sequence seq = tween::MakeSequence();
  const float barTime = 5 * A * p;
  if (UiSlider* slider = chestSlider.TryGet()) {
    // The tween's lambdas hold Refs, since the slider or label may be destroyed while the bar is
    // filling.
    Ref<UiSlider> bar = *slider;
    Ref<UiText> label = chestSliderProgress;
    seq.Insert(0, tween::To<float>([bar] { return bar.TryGet() ? bar->value() : 0; },
                                   [bar, label](float value) {
                                     if (UiSlider* s = bar.TryGet()) s->SetValueWithoutNotify(value);
                                     if (UiText* text = label.TryGet())
                                       text->SetText(std::to_string(std::lround(value * 100)) + "%");
                                     // Runs at each step of the tween, so the cooldown argument is
                                     // there to thin the pops out. The pitch climbs with the bar:
                                     // 0.8 when empty, 1.0 at 40%, 1.3 when full.
                                     Play("sfx_pop", 0.8f + 0.5f * value, 0.05f, 0.5f);
                                   },
                                   p, barTime)
                      .SetEase(Ease::Linear));
  }

  // One checkpoint per whole fifth reached; a win reaches the fifth even when
  // the share falls a rounding short of 1.
  const int due = math::Approximately(p, 1) ? kCheckpointCount : ChestIndexFor(p);
  float lastCheckpointEnd = 0;
  for (int i = 0; i < due; ++i) {
    const float at = A * static_cast<float>(i + 1);
    Sequence checkpoint = CheckpointSequence(i);
    checkpointSequences_.push_back(checkpoint);
    seq.Insert(at, checkpoint);
    // A checkpoint counts as done only once its Upgrade trigger has been set, kUpgradeDelay after
    // its burst. Opening earlier would let Open overtake the last upgrade.
    lastCheckpointEnd = at + kUpgradeDelay;
  }

  // With T 0.5 and a share of 0.5, A is 0.58 and the bar takes 1.45. Two checkpoints start at 0.58
  // and 1.16, the second ends at 1.51, and the chest opens at 2.01. With a share of 0 there is no
  // bar time and no checkpoint, so it opens after the pause alone.
  const float openAt = std::max(barTime, lastCheckpointEnd) + kOpenPause;
  if (CanvasGroup* progress = progressPanel.TryGet()) {
    seq.Insert(openAt, Fade(*progress, 0, T));
    seq.Insert(openAt, ScaleTo(progress->transform(), {0, 0, 0}, T, Ease::InOutBack));
  }
  seq.InsertCallback(openAt, [self] {
    BattleOverRewardsPanel* panel = self.TryGet();
    if (!panel) return;
    panel->SetChestTrigger("Open");
    Play("sfx_chestOpen");
    // The chest's open event fills the loot; should it never come, open it here.
    panel->openFailSafe_ = tween::DelayedCall(kOpenFailSafe, [self] {
                             if (BattleOverRewardsPanel* screen = self.TryGet())
                               screen->OnChestOpeneTrigger();
                           }).SetLink(panel->gameObject());
  });
  seq.SetLink(gameObject());
  chestSequence_ = seq;
}

// The index is not checked, so it must be a valid place in checkPoints; the caller's count stops
// at kCheckpointCount. The result is meant to be nested in the chest sequence, which gives it its
// start time. It only sets the trigger: the chest's index and art change when the animator reports
// back.
Sequence BattleOverRewardsPanel::CheckpointSequence(int index) {
  Ref<RectTransform> checkpoint = checkPoints[static_cast<size_t>(index)];
  Ref<BattleOverRewardsPanel> self = *this;
  Sequence seq = tween::MakeSequence();
  seq.AppendCallback([checkpoint] {
    if (RectTransform* point = checkpoint.TryGet()) {
      if (point->transform().childCount() > 0) point->transform().GetChild(0)->gameObject().SetActive(false);
      if (ScreenEffect* burst = point->gameObject().GetComponentInChildren<ScreenEffect>(true)) burst->Play();
    }
    Play("sfx_checkpoint");
    Vibrations::VibrateTiny();
  });
  seq.AppendInterval(kUpgradeDelay);
  seq.AppendCallback([self] {
    if (BattleOverRewardsPanel* panel = self.TryGet()) panel->SetChestTrigger("Upgrade");
  });
  return seq;
}

void BattleOverRewardsPanel::SetChestTrigger(const char* trigger) {
  if (Animator* animator = chestAnimator.TryGet()) animator->SetTrigger(trigger);
}

// Runs on the animator's event, so the art changes when the clip says so and not when the trigger
// is set. The pitch uses the index before it is raised: 1.0 for the first upgrade, 1.1 for the
// second. If there is no such chest, the old art stays but the index has still moved on.
void BattleOverRewardsPanel::OnChestUpgradeTrigger() {
  Play("sfx_chestUpgrade", 1 + static_cast<float>(currentChestIndex) / 10.0f);
  ++currentChestIndex;
  const ChestData* chest = Chest(currentChestIndex);
  if (!chest) {
    TovLog::LogError("No chest " + std::to_string(currentChestIndex) + " to upgrade to", this);
    return;
  }
  if (UiImage* closed = chestImage.TryGet()) closed->sprite = chest->art;
  if (UiImage* opened = chestImageOpened.TryGet()) opened->sprite = chest->artOpened;
}

void BattleOverRewardsPanel::OnChestOpeneTrigger() {
  // The animator's event and the fail-safe may both come: the chest opens once.
  if (chestOpened_) return;
  chestOpened_ = true;
  openFailSafe_.Kill();
  // The loot is filled first, so the rows are already there when the panel pops in.
  FillLoot();
  ShowButtonAndLoot();
  if (FeedbackButton* button = continueBtn.TryGet()) {
    // The panel serves many battles. Without clearing, the handlers would pile up and one press
    // would call for the menu several times.
    button->onClick.Clear();
    Ref<BattleOverRewardsPanel> self = *this;
    button->onClick.Subscribe([self] {
      if (BattleOverRewardsPanel* panel = self.TryGet()) panel->TriggerReturnToMainMenu();
    });
  }
}

// Deals the rewards out one unit at a time in random order, mixing gold and cards, and leaves
// currentRewards empty. Each pass takes one unit and drops a line that reaches zero, so the loop
// ends after as many passes as there are units.
void BattleOverRewardsPanel::FillLoot() {
  // A line of nothing (or less) was never granted: counting it would show and
  // release gold the bank does not hold, and it would never run out.
  std::erase_if(currentRewards, [](const RewardData& reward) { return reward.amount <= 0; });
  int unitsLeft = 0;
  for (const RewardData& reward : currentRewards) unitsLeft += reward.amount;
  // Icons are capped, but the rows count each unit. With 30 units and 10 icons the first unit has
  // a 10 in 30 chance of one; the odds follow what is left, so exactly 10 units are chosen in the
  // end.
  int iconsLeft = std::min(unitsLeft, kMaxRewardIcons);
  cachedRewardParticles.clear();
  const Vec2 from =
      rewardsSpawnLocation.TryGet() ? rewardsSpawnLocation->transform().position().xy() : Vec2{};

  // These draws come from the game's shared generator, and Value is drawn only while fewer icons
  // than units are left. Reordering the draws changes the numbers later code gets.
  Random& random = GameRandom();
  while (!currentRewards.empty()) {
    const auto pick = static_cast<size_t>(random.Range(0, static_cast<int>(currentRewards.size())));
    RewardData& reward = currentRewards[pick];
    AddLootUnit(reward);
    // Every unit left gets an icon once the icons left are as many.
    const bool withIcon =
        iconsLeft > 0 && (iconsLeft >= unitsLeft ||
                          random.Value() < static_cast<float>(iconsLeft) / static_cast<float>(unitsLeft));
    if (withIcon) {
      const bool gold = reward.rewardType == RewardType::Gold;
      const std::string icon = gold ? goldSprite : CardIcon(reward.index);
      if (spawnRewardIcon)
        if (Ref<GameObject> spawned = spawnRewardIcon(reward.rewardType, icon, from); spawned.TryGet())
          cachedRewardParticles.push_back(spawned);
      --iconsLeft;
    }
    --unitsLeft;
    // Erasing comes last because reward refers into the vector and is invalid afterwards.
    if (--reward.amount == 0) currentRewards.erase(currentRewards.begin() + static_cast<long>(pick));
  }
}

// Adds one unit whatever the reward's amount says, as FillLoot calls it once per unit. Row 0
// belongs to gold and the rest to cards. Cards fill their rows from the front, so a card's
// existing row is met before the first free one and no card gets two rows.
void BattleOverRewardsPanel::AddLootUnit(const RewardData& reward) {
  if (rewardItems.empty()) return;
  if (reward.rewardType == RewardType::Gold) {
    BattleOverRewardUIItem* row = rewardItems[0].TryGet();
    if (!row) return;
    if (row->gameObject().activeSelf()) {
      row->UpdateItemAmount();
    } else {
      row->gameObject().SetActive(true);
      row->SetData(kGoldId, goldSprite, 1);
    }
    return;
  }
  for (size_t i = 1; i < rewardItems.size(); ++i) {
    BattleOverRewardUIItem* row = rewardItems[i].TryGet();
    if (!row) continue;
    if (!row->gameObject().activeSelf()) {
      row->gameObject().SetActive(true);
      row->SetData(reward.index, CardIcon(reward.index), 1);
      return;
    }
    if (row->CompareId(reward.index)) {
      row->UpdateItemAmount();
      return;
    }
  }
  // All card rows are taken by other cards, so a new one is made from the template. It joins
  // rewardItems, where later units of the same card and later battles find it. Without a template
  // or a parent the unit is simply not listed.
  const GameObject* templateRow = rewardUIItemPrefab.TryGet();
  GameObject* parent = rewardsGO.TryGet();
  if (!templateRow || !parent) return;
  GameObject& copy = gameObject().scene()->Instantiate(*templateRow, parent);
  copy.SetActive(true);
  if (auto* row = copy.GetComponent<BattleOverRewardUIItem>()) {
    row->SetData(reward.index, CardIcon(reward.index), 1);
    rewardItems.emplace_back(*row);
  }
}

void BattleOverRewardsPanel::ShowButtonAndLoot() {
  const float T = defaultAnimationTime;
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  Sequence seq = tween::MakeSequence();
  for (CanvasGroup* group : {nextButton.TryGet(), lootPanel.TryGet()})
    if (group) {
      seq.Insert(0, Fade(*group, 1, T));
      seq.Insert(0, ScaleTo(group->transform(), {1, 1, 1}, T));
    }
  Ref<BattleOverRewardsPanel> self = *this;
  // Appended after the inserted tweens, so input comes on only when the button and loot have fully
  // appeared. The null check covers a panel without a canvas group.
  seq.AppendCallback([self] {
    if (BattleOverRewardsPanel* panel = self.TryGet(); panel && panel->canvasGroup)
      panel->canvasGroup->blocksRaycasts = true;
  });
  seq.SetLink(gameObject());
  lootSequence_ = seq;
}

// True only after the chest has opened, the pop-in has ended and the button has not yet been
// pressed.
bool BattleOverRewardsPanel::continueEnabled() const {
  return chestOpened_ && canvasGroup && canvasGroup->blocksRaycasts && !lootSequence_.IsActive();
}

// The panel does not close itself here; it leaves that to the callback. This class turns input on
// again only at the end of the next ShowButtonAndLoot.
void BattleOverRewardsPanel::TriggerReturnToMainMenu() {
  // One press: a second one before the menu takes over would raise the flag again.
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  if (returnToMainMenu) returnToMainMenu();
}

}  // namespace pg
