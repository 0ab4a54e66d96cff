#pragma once
// The operations clip events may call: the one list of them, as Class.Method.
// Content checks event names against it and the scene registers a handler for
// each entry from it, so a name that loads always has a handler.
//
// PG_ANIM_OPERATIONS(X) calls X(Class, Method) for each entry. The handler calls
// Method() on the Class component of the animated object.
// SwayToggler.SwayToLeft / SwayToRight and EyeToggler.ToggleEye join this list
// with their classes.
#include <array>
#include <string_view>

#define PG_ANIM_OPERATIONS(X)          \
  X(AnimationTrigger, Trigger)         \
  X(AnimationTrigger, Trigger2)        \
  X(AnimationTrigger, TinyVibration)   \
  X(AnimationTrigger, MediumVibration) \
  X(AnimationTrigger, VictoryVibrate)

namespace pg {

#define PG_ANIM_OPERATION_NAME(Class, Method) std::string_view(#Class "." #Method),
inline constexpr std::array kAnimOperations = {PG_ANIM_OPERATIONS(PG_ANIM_OPERATION_NAME)};
#undef PG_ANIM_OPERATION_NAME

constexpr bool IsAnimOperation(std::string_view name) {
  for (std::string_view operation : kAnimOperations)
    if (operation == name) return true;
  return false;
}

}  // namespace pg
