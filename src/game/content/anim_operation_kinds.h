#pragma once
// The operations clip events may call, as "Class.Method": the one list of them.
// Content refuses an event naming anything else, and RegisterGameAnimOperations
// (scene) gives each a handler; a test holds the two together.
#include <array>
#include <string_view>

namespace pg {

inline constexpr std::array<std::string_view, 8> kAnimOperations = {
    // The relay of attacks, deaths and haptics.
    "AnimationTrigger.Trigger",
    "AnimationTrigger.Trigger2",
    "AnimationTrigger.TinyVibration",
    "AnimationTrigger.MediumVibration",
    "AnimationTrigger.VictoryVibrate",
    // Cosmetic relays; ToggleEye takes the eye's index as its int argument.
    "SwayToggler.SwayToLeft",
    "SwayToggler.SwayToRight",
    "EyeToggler.ToggleEye",
};

constexpr bool IsAnimOperation(std::string_view name) {
  for (std::string_view operation : kAnimOperations)
    if (operation == name) return true;
  return false;
}

}  // namespace pg
