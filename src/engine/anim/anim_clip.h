#pragma once
// An animation clip as data: keyframed tracks that drive objects below the
// animated one (addressed by a path of child names, "" for the object itself)
// and events that call named operations at given times.
#include <string>
#include <variant>
#include <vector>

#include "engine/math/vec.h"

namespace pg {

enum class AnimProperty { Position, Rotation, Scale, Color, Sprite, Active };

// Keys of one track, sorted by time. Vector tracks (position, local; rotation,
// local Euler degrees; scale; colour) interpolate linearly; sprite and active
// tracks step, holding each key's value until the next.
struct AnimTrack {
  std::string path;  // child names joined by '/'
  AnimProperty property = AnimProperty::Position;
  std::vector<float> times;
  std::vector<Color> values;         // Vec3 tracks use r, g, b; active uses r != 0
  std::vector<std::string> sprites;  // sprite tracks only
};

using AnimArgument = std::variant<std::monostate, std::string, int, float>;

struct AnimEvent {
  float time = 0;
  std::string operation;  // "ClassName.Method", see anim_operations.h
  AnimArgument argument;
};

struct AnimClip {
  std::string name;
  float length = 1;  // seconds; > 0
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // sorted by time
};

// Index of the last key at or before t (0 before the first key).
int KeyAtOrBefore(const AnimTrack& track, float t);
// The track's value at t: a linear blend between the keys around t, clamped at
// both ends; step tracks hold the key at or before t.
Color SampleTrack(const AnimTrack& track, float t);

}  // namespace pg
