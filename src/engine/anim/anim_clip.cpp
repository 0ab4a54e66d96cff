/*
 * Finds the key that governs a time by binary search, then holds or blends the values from there.
 */
#include "engine/anim/anim_clip.h"

#include <algorithm>

namespace pg {

int KeyAtOrBefore(const AnimTrack& track, float t) {
  auto it = std::upper_bound(track.times.begin(), track.times.end(), t);
  return it == track.times.begin() ? 0 : static_cast<int>(it - track.times.begin()) - 1;
}

Color SampleTrack(const AnimTrack& track, float t) {
  if (track.values.empty()) return {};
  const int k = KeyAtOrBefore(track, t);
  const bool steps = track.property == AnimProperty::Sprite || track.property == AnimProperty::Active;
  const size_t next = static_cast<size_t>(k) + 1;
  if (steps || next >= track.values.size() || t <= track.times[static_cast<size_t>(k)])
    return track.values[static_cast<size_t>(k)];
  const float t0 = track.times[static_cast<size_t>(k)], t1 = track.times[next];
  // With keys at 1 and 3, t = 2 gives u = 0.5; keys sharing a time would divide by zero, so they
  // take the later value.
  const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
  return Color::Lerp(track.values[static_cast<size_t>(k)], track.values[next], u);
}

}  // namespace pg
