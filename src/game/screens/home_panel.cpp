/*
 * Runs the home screen: level label, progress, wall upgrade card and the enemy preview. Init
 * collects the standing places, builds hidden preview copies and subscribes to gold and wall
 * changes. Open refreshes the texts and starts the slide-in, which reveals the copies partway
 * through; Close plays the reverse and deactivates the object at the end. Both animations live in
 * anim_, so only one runs at a time, and the copies are always found as the children of
 * bossImageParent.
 */
#include "game/screens/home_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/content/level_data.h"
#include "game/content/prefab_holder.h"
#include "game/progression/currency_controller.h"
#include "game/screens/enemy_preview.h"
#include "game/ui/anchored_slide.h"
#include "game/ui/feedback_button.h"

namespace pg {
namespace {

// Returns a snapshot, so callers can destroy or switch the children while looping without
// disturbing the transform's own list. A missing parent gives an empty list.
std::vector<GameObject*> ChildrenOf(const Ref<GameObject>& parent) {
  std::vector<GameObject*> out;
  if (const GameObject* p = parent.TryGet())
    for (Transform* child : p->transform().children()) out.push_back(&child->gameObject());
  return out;
}

void SetText(const Ref<UiText>& label, std::string text) {
  if (UiText* l = label.TryGet()) l->SetText(std::move(text));
}

// A slide of a holder's anchored Y from `from` (applied at once) to `to`; none without the holder.
Tween SlideY(const Ref<RectTransform>& holder, float from, float to, float duration, Ease ease) {
  RectTransform* r = holder.TryGet();
  if (!r) return {};
  PlaceAnchored(*r, SlideAxis::Y, from);
  return SlideAnchored(*r, SlideAxis::Y, to, duration, ease);
}

// Sets the start alpha at once, even when the tween is inserted later in a sequence, so the group
// is already invisible while it waits. The callbacks hold a Ref and look it up on each step: if
// the group is missing or goes away, the tween reads 0 and writes nothing.
Tween FadeGroup(const Ref<CanvasGroup>& group, float from, float to, float duration) {
  if (CanvasGroup* g = group.TryGet()) g->alpha = from;
  return tween::To<float>(
      [group] {
        const CanvasGroup* g = group.TryGet();
        return g ? g->alpha : 0.0f;
      },
      [group](float a) {
        if (CanvasGroup* g = group.TryGet()) g->alpha = a;
      },
      to, duration);
}

// The preview starts its idle from the beginning each time it shows.
void RestartAnimator(GameObject& model) {
  Animator* animator = model.GetComponentInChildren<Animator>(true);
  if (!animator || !animator->controller()) return;
  const AnimatorController& controller = *animator->controller();
  // The default state is an index into the list, so with two states only 0 and 1 are played; a
  // controller without a valid default is left as it is.
  if (controller.defaultState >= 0 && controller.defaultState < static_cast<int>(controller.states.size()))
    animator->Play(controller.states[controller.defaultState].name);
}

}  // namespace

void HomePanel::Init(int level) {
  levelShown = level;
  // Filled before RebuildPreview, which reads the list to place the group. Clearing first keeps a
  // repeated Init from doubling the places.
  positions.clear();
  for (GameObject* child : ChildrenOf(positionsParent)) positions.emplace_back(child);
  // The index is 0-based and the label 1-based, so index 4 reads "Level 5".
  SetText(levelText, "Level " + std::to_string(level + 1));
  RebuildPreview();
  Subscribe();
}

void HomePanel::RebuildPreview() {
  GameObject* parent = bossImageParent.TryGet();
  if (!parent) return;
  Scene& scene = *gameObject().scene();
  for (GameObject* child : ChildrenOf(bossImageParent)) {
    child->SetActive(false);  // destroyed at the frame's end; hidden until then
    scene.Destroy(*child);
  }
  // The old copies are already gone by here, so each early return below leaves the preview empty
  // rather than showing the previous level's enemy.
  const LevelDataSO* level = sources.currentLevel ? sources.currentLevel() : nullptr;
  const std::optional<EnemyType> type = PreviewEnemyType(level);
  const PrefabHolder* holder = PrefabHolder::Instance();
  if (!type || !holder) return;  // a last wave without a group shows no preview
  // A type is only returned for a non-null level, so level can be read here without another check.
  const EnemyTemplate* found = holder->GetEnemy(level->enemyRace, *type);
  const GameObject* enemy = found ? found->object.TryGet() : nullptr;
  const GameObject* anchor = positionsParent.TryGet();
  if (!enemy || !anchor) return;
  // The first copy stands on the anchor itself and the rest on its children: with three children
  // an ordinary enemy appears four times, a boss once.
  MakePreviewCopy(scene, *enemy, anchor->transform().position(), *parent);
  if (IsBossType(*type)) return;  // a boss stands alone, others as a small group
  for (const Ref<GameObject>& at : positions)
    if (const GameObject* p = at.TryGet()) MakePreviewCopy(scene, *enemy, p->transform().position(), *parent);
}

// Once for the scene's life; the subscriptions go with the panel.
void HomePanel::Subscribe() {
  // Init runs on every menu entry, so the flags keep one listener per event. A flag is set only
  // after its event was found; if the controller or source is absent now, the next Init tries
  // again.
  if (!listensToGold_)
    if (CurrencyController* bank = CurrencyController::Instance()) {
      goldListener_ = ScopedSubscription(bank->onActualChanged, [this](CurrencyType t) { UpdateWallUI(t); });
      listensToGold_ = true;
    }
  if (!listensToWall_)
    if (Event<>* upgraded = sources.wallUpgraded ? sources.wallUpgraded() : nullptr) {
      wallListener_ = ScopedSubscription(*upgraded, [this] { UpdateWallUI(); });
      listensToWall_ = true;
    }
}

void HomePanel::Open(float animTime, bool animateFade) {
  // Prices and affordability may have changed while the screen was closed, so the card is
  // refreshed before it slides in.
  UpdateWallUI();
  PlayInAnimation(false);
  Panel::Open(animTime, animateFade);
  const float progress = sources.levelProgress ? sources.levelProgress() : 0.0f;
  if (UiSlider* slider = progressSlider.TryGet()) slider->SetValueWithoutNotify(progress);
  // In float: floor(0.57f * 100) is 57 here and 56 in double.
  SetText(progressText, fmt::format("{0}%", static_cast<int>(std::floor(progress * 100.0f))));
}

// The base close takes the screen's touches away before the slide begins, so a tap
// during the slide reaches nothing; the screen fades as it slides.
void HomePanel::Close(float /*animTime*/, bool /*animateFade*/) {
  Panel::Close(kOutTime, true);
  PlayOutAnimation();
}

// Plays the wall card from 0 to 0.5 s, the level block from 0.2 to 0.7 s and reveals the preview
// at 0.4 s. With delay the block runs from 1.0 to 1.5 s and the preview appears at 1.2 s, while
// the wall card keeps its time.
void HomePanel::PlayInAnimation(bool delay) {
  anim_.Kill();
  Ref<CanvasGroup> levelGroup;
  if (const RectTransform* r = levelHolder.TryGet()) levelGroup = r->gameObject().GetComponent<CanvasGroup>();
  Sequence sequence = tween::MakeSequence();
  sequence.Append(SlideY(upgradeWallHolder, kWallCardHiddenY, kWallCardShownY, kInTime, Ease::OutBack));
  // Copies still visible from an earlier showing are hidden, so they reappear only at the preview
  // step.
  for (GameObject* model : ChildrenOf(bossImageParent)) model->SetActive(false);
  const float levelAt = delay ? kLevelInAtDelayed : kLevelInAt;
  // SlideY moves the block to its hidden place as the sequence is built, so it does not sit in
  // view during the wait before its own start.
  sequence.Insert(levelAt, SlideY(levelHolder, kLevelHiddenY, kLevelShownY, kInTime, Ease::OutBack));
  sequence.Insert(levelAt, FadeGroup(levelGroup, 0, 1, kInTime));
  sequence.InsertCallback(delay ? kPreviewAtDelayed : kPreviewAt, [this] { ShowPreview(); });
  sequence.OnComplete([this] { anim_ = Sequence(); }).SetLink(gameObject());
  anim_ = sequence;
}

void HomePanel::ShowPreview() {
  for (GameObject* model : ChildrenOf(bossImageParent)) {
    // The closing animation shrinks the copies to zero, so the scale is restored before they are
    // shown again.
    model->transform().SetLocalScale({1, 1, 1});
    model->SetActive(true);
    // Comes after the activation, so the idle is started on an active object.
    RestartAnimator(*model);
  }
}

// Every part runs together over 0.3 s. The slides and the fade start from the fully shown values,
// whatever point a cut-off opening had reached.
void HomePanel::PlayOutAnimation() {
  anim_.Kill();
  Ref<CanvasGroup> levelGroup;
  if (const RectTransform* r = levelHolder.TryGet()) levelGroup = r->gameObject().GetComponent<CanvasGroup>();
  Sequence sequence = tween::MakeSequence();
  sequence.Append(SlideY(upgradeWallHolder, kWallCardShownY, kWallCardHiddenY, kOutTime, Ease::InBack));
  sequence.Join(SlideY(levelHolder, kLevelShownY, kLevelHiddenY, kOutTime, Ease::InBack));
  sequence.Join(FadeGroup(levelGroup, 1, 0, kOutTime));
  for (GameObject* model : ChildrenOf(bossImageParent))
    sequence.Join(tween::Scale(model->transform(), 0.0f, kOutTime).SetEase(Ease::InBack));
  // The object is deactivated only here, after the slide, so the movement stays visible. An
  // opening that starts earlier kills this sequence, and the hiding with it.
  sequence
      .OnComplete([this] {
        for (GameObject* model : ChildrenOf(bossImageParent)) model->SetActive(false);
        anim_ = Sequence();
        gameObject().SetActive(false);
      })
      .SetLink(gameObject());
  anim_ = sequence;
}

void HomePanel::UpdateWallUI() {
  // Level and price are needed together, so without either source the card keeps its old contents.
  // The HP texts are optional: at wall level 2 they show the values for 2 and 3.
  if (!sources.wallLevel || !sources.wallUpgradeCost) return;
  const int level = sources.wallLevel();
  UpdateWallUI(level, sources.wallUpgradeCost(level));
  if (sources.wallHPString) {
    SetText(wallCurrentHPText, sources.wallHPString(level));
    SetText(wallNextHPText, sources.wallHPString(level + 1));
  }
}

void HomePanel::UpdateWallUI(CurrencyType currencyTypeChanged) {
  if (currencyTypeChanged == CurrencyType::Gold) UpdateWallUI();
}

void HomePanel::UpdateWallUI(int level, int price) {
  const CurrencyController* bank = CurrencyController::Instance();
  // A missing currency controller counts as not affordable, which disables the button and turns
  // the price red.
  const bool affordable = bank && bank->HasEnough(price, CurrencyType::Gold);
  if (FeedbackButton* button = wallUpgradeButton.TryGet()) button->SetInteractable(affordable);
  SetText(wallLevelText, "Lvl " + std::to_string(level + 1));
  const std::string priceText = "<sprite name=gold> " + std::to_string(price);
  // The color tag stands in front and is not closed, so it covers the rest of the label: a price
  // of 50 becomes "<color=red><sprite name=gold> 50".
  SetText(wallUpgradePriceText, affordable ? priceText : "<color=red>" + priceText);
}

void HomePanel::StartBattle() {
  if (sources.startBattle) sources.startBattle();
}

void HomePanel::OnDestroy() {
  // The sequence and both listeners call back into this panel through a plain pointer, so they are
  // ended before it goes.
  anim_.Kill();
  goldListener_.Reset();
  wallListener_.Reset();
}

}  // namespace pg
