/*
 * Measures the spline once, at construction, into a table of cumulative lengths; PointAt then
 * searches that table to turn a share of the length back into a segment and a parameter within it.
 */
#include "engine/tween/catmull_rom_path.h"

#include <algorithm>

namespace pg {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  // With fewer than two points the table stays empty, so length() is 0 and PointAt never reaches
  // the search.
  if (points_.size() < 2) return;
  size_t segments = points_.size() - 1;
  // One entry for the start, then resolution_ entries per segment. PointAt relies on this layout
  // to recover the segment from a sample index.
  lengths_.reserve(segments * static_cast<size_t>(resolution_) + 1);
  lengths_.push_back(0);
  Vec3 previous = points_.front();
  for (size_t s = 0; s < segments; ++s) {
    for (int i = 1; i <= resolution_; ++i) {
      Vec3 p = OnSegment(s, static_cast<float>(i) / static_cast<float>(resolution_));
      lengths_.push_back(lengths_.back() + Vec3::Distance(previous, p));
      previous = p;
    }
  }
}

// Uniform Catmull-Rom; the missing neighbours past the ends are mirrored so the
// curve leaves the first point and reaches the last one heading along the path.
Vec3 CatmullRomPath::OnSegment(size_t segment, float u) const {
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2.0f - p1;
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vec3 CatmullRomPath::PointAt(float t) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length() <= 0) return points_.front();
  if (t <= 0) return points_.front();
  if (t >= 1) return points_.back();
  float want = t * length();
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), want);
  size_t sample = static_cast<size_t>(it - lengths_.begin());  // first sample beyond `want`, >= 1
  // Rounding can make `want` equal the full length, and upper_bound then returns the end; this
  // falls back to the last interval.
  sample = std::min(sample, lengths_.size() - 1);
  float before = lengths_[sample - 1], after = lengths_[sample];
  float within = after > before ? (want - before) / (after - before) : 0;
  size_t index = sample - 1;  // samples before the one we are in
  size_t res = static_cast<size_t>(resolution_);
  size_t segment = index / res;
  // Interpolates linearly between two samples. With resolution 10, sample 14 and within 0.5, index
  // is 13, so the segment is 1 and u = (3 + 0.5) / 10 = 0.35.
  float u = (static_cast<float>(index % res) + within) / static_cast<float>(resolution_);
  return OnSegment(segment, u);
}

}  // namespace pg
