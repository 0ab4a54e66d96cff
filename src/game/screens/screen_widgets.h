#pragma once
// The few ways every screen makes its UI objects, so the screens share one look:
// boxes placed by anchors, labels, rounded panels and buttons in the game's
// colours. Positions and sizes are canvas units of the portrait reference
// (1320 x 2868); a box's anchors pick a point or span of its parent.
#include <string>
#include <string_view>

#include "engine/math/vec.h"

namespace pg {

class Background;
class FeedbackButton;
class GameObject;
class RectTransform;
class Scene;
class UiImage;
class UiText;

namespace screen_style {
inline constexpr Color kPanel{0.13f, 0.20f, 0.36f, 0.96f};
inline constexpr Color kPanelOutline{0.05f, 0.08f, 0.16f, 1};
inline constexpr Color kBarBack{0.05f, 0.08f, 0.16f, 1};  // the track of a progress bar
inline constexpr Color kButtonGreen{0.30f, 0.78f, 0.33f, 1};
inline constexpr Color kButtonBlue{0.22f, 0.55f, 0.95f, 1};
inline constexpr Color kButtonRed{0.90f, 0.28f, 0.24f, 1};
inline constexpr Color kButtonYellow{0.99f, 0.76f, 0.18f, 1};
inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kTextDark{0.10f, 0.12f, 0.20f, 1};
inline constexpr float kTitleSize = 96;
inline constexpr float kBodySize = 64;
inline constexpr float kSmallSize = 48;
}  // namespace screen_style

struct Anchor {
  Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};
  static Anchor Point(Vec2 at) { return {at, at}; }
  static Anchor Fill() { return {{0, 0}, {1, 1}}; }
  static Anchor Top() { return Point({0.5f, 1}); }
  static Anchor Bottom() { return Point({0.5f, 0}); }
  static Anchor Centre() { return Point({0.5f, 0.5f}); }
};

// A UI object below `parent`: its pivot at the anchors' point moved by `at`.
RectTransform& UiBox(Scene& scene, GameObject& parent, std::string_view name, Anchor anchor, Vec2 size,
                     Vec2 at = {});
// A box filling its parent.
RectTransform& UiFill(Scene& scene, GameObject& parent, std::string_view name);
UiText& UiLabel(Scene& scene, GameObject& parent, std::string_view name, std::string text, float fontSize,
                Anchor anchor, Vec2 size, Vec2 at = {}, Color color = screen_style::kText);
UiImage& UiSprite(Scene& scene, GameObject& parent, std::string_view name, std::string sprite, Anchor anchor,
                  Vec2 size, Vec2 at = {});
// A rounded, outlined panel of `fill`.
Background& UiPanel(Scene& scene, GameObject& parent, std::string_view name, Anchor anchor, Vec2 size,
                    Vec2 at = {}, Color fill = screen_style::kPanel);
// The same as a backing only: presses pass through it to what lies beneath.
Background& UiBackingPanel(Scene& scene, GameObject& parent, std::string_view name, Anchor anchor, Vec2 size,
                           Vec2 at = {}, Color fill = screen_style::kPanel);
// A rounded button of `fill` with a centred label (empty: none), the shared press
// feedback and a colour-tint disabled look.
FeedbackButton& UiButton(Scene& scene, GameObject& parent, std::string_view name, std::string label,
                         Anchor anchor, Vec2 size, Vec2 at = {}, Color fill = screen_style::kButtonGreen);
// The label a UiButton made, or null.
UiText* ButtonLabel(FeedbackButton& button);

}  // namespace pg
