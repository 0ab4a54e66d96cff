/*
 * Builds UI objects in layers. UiBox creates and places the child object, and the other builders
 * reach it directly or through one another, adding a component or changing a few settings on the
 * way. A button is thus a panel with a shadow, an optional label child and a button component on
 * top. Buttons share one feedback and one transition object instead of owning copies.
 */
#include "game/screens/screen_widgets.h"

#include <memory>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/ui/background.h"
#include "game/ui/feedback_button.h"

namespace pg {
namespace {

// Every screen button squeezes when pressed and shakes when refused.
std::shared_ptr<const ButtonFeedback> SharedFeedback() {
  // Built on the first call and kept until the program ends. Later calls return the same object,
  // which is const so that no button can restyle all the others.
  static const auto feedback = [] {
    auto f = std::make_shared<ButtonFeedback>();
    f->interactableAnimation.type = ButtonFeedback::AnimationType::Squeeze;
    f->interactableAnimation.force = 0.12f;
    f->nonInteractableAnimation.type = ButtonFeedback::AnimationType::Shake;
    f->nonInteractableAnimation.force = 8;
    return std::shared_ptr<const ButtonFeedback>(f);
  }();
  return feedback;
}

// A disabled button greys out; its label keeps its colour.
std::shared_ptr<const ButtonTransition> SharedTransition() {
  // Shared in the same way as the feedback, so a change to these colours reaches every button made
  // by UiButton.
  static const auto transition = [] {
    auto t = std::make_shared<ButtonTransition>();
    t->transition = ButtonTransition::Transition::ColorTintOnly;
    t->colorTint.disabledColor = {0.55f, 0.55f, 0.55f, 1};
    t->colorTint.disabledColorText = {0.85f, 0.85f, 0.85f, 1};
    return std::shared_ptr<const ButtonTransition>(t);
  }();
  return transition;
}

// Ties UiButton, which gives the label object this name, to ButtonLabel, which searches for it.
// Renaming the label object at run time makes it impossible to find.
constexpr std::string_view kButtonLabelName = "Label";

}  // namespace

// Labels, sprites, panels and buttons all pass through here, so a change to how a box is placed
// moves them all.
RectTransform& UiBox(Scene& scene, GameObject& parent, std::string_view name, Anchor anchor, Vec2 size, Vec2 at) {
  RectTransform& rect = scene.CreateObject(std::string(name), &parent).AddComponent<RectTransform>();
  rect.SetAnchors(anchor.min, anchor.max);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

RectTransform& UiFill(Scene& scene, GameObject& parent, std::string_view name) {
  RectTransform& rect = UiBox(scene, parent, name, Anchor::Fill(), {});
  rect.Stretch();
  return rect;
}

UiText& UiLabel(Scene& scene, GameObject& parent, std::string_view name, std::string text, float fontSize,
                Anchor anchor, Vec2 size, Vec2 at, Color color) {
  UiText& label = UiBox(scene, parent, name, anchor, size, at).gameObject().AddComponent<UiText>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.color = color;
  return label;
}

UiImage& UiSprite(Scene& scene, GameObject& parent, std::string_view name, std::string sprite, Anchor anchor,
                  Vec2 size, Vec2 at) {
  UiImage& image = UiBox(scene, parent, name, anchor, size, at).gameObject().AddComponent<UiImage>();
  image.sprite = std::move(sprite);
  // An icon laid over a button must not catch the press meant for the button beneath it.
  image.raycastTarget = false;
  return image;
}

Background& UiPanel(Scene& scene, GameObject& parent, std::string_view name, Anchor anchor, Vec2 size, Vec2 at,
                    Color fill) {
  Background& panel = UiBox(scene, parent, name, anchor, size, at).gameObject().AddComponent<Background>();
  // These are only starting values: callers get the Background back and may override them, as
  // UiButton does with the radius.
  panel.SetRadiusUniform(48);
  panel.SetEnableOutline(true);
  panel.SetOutlineUniform(8);
  panel.SetOutlineColor(screen_style::kPanelOutline);
  panel.SetFillColor(fill);
  return panel;
}

Background& UiBackingPanel(Scene& scene, GameObject& parent, std::string_view name, Anchor anchor, Vec2 size,
                           Vec2 at, Color fill) {
  Background& panel = UiPanel(scene, parent, name, anchor, size, at, fill);
  // The one difference from UiPanel, which leaves this flag as the component sets it.
  panel.raycastTarget = false;
  return panel;
}

FeedbackButton& UiButton(Scene& scene, GameObject& parent, std::string_view name, std::string label, Anchor anchor,
                         Vec2 size, Vec2 at, Color fill) {
  Background& face = UiPanel(scene, parent, name, anchor, size, at, fill);
  // Replaces the 48 that UiPanel has just set, so this has to come after that call.
  face.SetRadiusUniform(40);
  face.SetEnableShadow(true);
  face.SetShadowSize(12);
  face.SetShadowColor({0, 0, 0, 0.35f});
  GameObject& object = face.gameObject();
  // With an empty text no child is made at all, and ButtonLabel then returns null for the button.
  if (!label.empty()) {
    UiText& text = UiLabel(scene, object, kButtonLabelName, std::move(label), screen_style::kBodySize,
                           Anchor::Fill(), {});
    text.gameObject().GetComponent<RectTransform>()->Stretch();
  }
  // Goes on the same object as the face, once the face and the label exist. UpdateImageArray stays
  // last, after the feedback and the transition are set.
  FeedbackButton& button = object.AddComponent<FeedbackButton>();
  button.SetButtonFeedback(SharedFeedback());
  button.SetButtonTransition(SharedTransition());
  button.UpdateImageArray();
  return button;
}

UiText* ButtonLabel(FeedbackButton& button) {
  // Looks at direct children only and stops at the first one with the name, so a label moved
  // deeper into the button is not found.
  for (Transform* child : button.gameObject().transform().children())
    if (child->gameObject().name() == kButtonLabelName) return child->gameObject().GetComponent<UiText>();
  return nullptr;
}

}  // namespace pg
