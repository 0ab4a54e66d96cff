#pragma once
// The named operations clip events call ("AnimationTrigger.Trigger") and the
// setters of the properties the engine's object layer does not own (colour,
// sprite). The game registers them; the animator knows no component class.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/anim_clip.h"

namespace pg {

class GameObject;

class AnimOperations {
 public:
  // Called with the animated object; the handler finds its component there.
  using Operation = std::function<void(GameObject&, const AnimArgument&)>;
  using ColorSetter = std::function<void(GameObject&, Color)>;
  using SpriteSetter = std::function<void(GameObject&, const std::string&)>;

  void Register(std::string name, Operation operation);
  bool Has(std::string_view name) const;
  // Calls the operation; an unregistered name does nothing (the reader rejects
  // the names it can check).
  void Call(std::string_view name, GameObject& target, const AnimArgument& argument) const;

  void SetColorSetter(ColorSetter setter) { color_ = std::move(setter); }
  void SetSpriteSetter(SpriteSetter setter) { sprite_ = std::move(setter); }
  const ColorSetter& colorSetter() const { return color_; }
  const SpriteSetter& spriteSetter() const { return sprite_; }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Operation, NameHash, std::equal_to<>> operations_;
  ColorSetter color_;
  SpriteSetter sprite_;
};

}  // namespace pg
