#include "sim/screen_buttons.h"

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "game/ui/feedback_button.h"

namespace pg {
namespace {

constexpr std::string_view kScreenCanvas = "ScreenCanvas";

struct Entry {
  std::string_view name;
  std::string_view title;
};

Entry EntryOf(ScreenButton which) {
  switch (which) {
    case ScreenButton::HomeBattle:
      return {"BattleButton", "the home screen's battle button"};
    case ScreenButton::HomeWallUpgrade:
      return {"WallUpgradeButton", "the home screen's wall upgrade button"};
    case ScreenButton::SetupStartWave:
      return {"StartWaveButton", "the setup screen's battle button"};
    case ScreenButton::WarningStartWave:
      return {"WarningStartButton", "the start-battle warning's battle button"};
    case ScreenButton::SetupReroll:
      return {"RerollButton", "the shop's reroll button"};
    case ScreenButton::RewardsContinue:
      return {"ContinueButton", "the rewards screen's continue button"};
  }
  return {"", "a button"};
}

bool Within(const GameObject& object, const GameObject& root) {
  return &object == &root || object.transform().IsChildOf(root.transform());
}

}  // namespace

std::string_view ScreenButtonName(ScreenButton which) { return EntryOf(which).name; }
std::string_view ScreenButtonTitle(ScreenButton which) { return EntryOf(which).title; }

FeedbackButton* FindScreenButton(const Scene& scene, ScreenButton which) {
  const GameObject* canvas = scene.Find(kScreenCanvas);
  if (!canvas) return nullptr;
  for (FeedbackButton* button : canvas->GetComponentsInChildren<FeedbackButton>(true))
    if (button->gameObject().name() == ScreenButtonName(which)) return button;
  return nullptr;
}

std::optional<Vec2> ButtonScreenCentre(const FeedbackButton& button) {
  const auto* rect = button.GetComponent<RectTransform>();
  const Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas || canvas->renderMode != Canvas::RenderMode::ScreenSpace) return std::nullopt;
  // A screen canvas's root space is screen pixels.
  const Vec2 centre = rect->rootMatrix().Apply(rect->rect().center());
  if (!rect->ContainsScreenPoint(centre)) return std::nullopt;
  return centre;
}

std::string PressRefusal(UiModule& ui, const FeedbackButton& button) {
  if (!button.gameObject().activeInHierarchy()) return "not on screen";
  if (!button.IsInteractable()) return "not interactable";
  ui.UpdateLayout();
  const std::optional<Vec2> centre = ButtonScreenCentre(button);
  if (!centre) return "squashed flat";
  const std::optional<UiHit> hit = ui.Raycast(*centre);
  if (!hit || !hit->object) return "not hit by a press at its centre";
  if (!Within(*hit->object, button.gameObject())) return "covered by " + hit->object->name();
  if (!hit->interactable) return "under a non-interactable group";
  return {};
}

}  // namespace pg
