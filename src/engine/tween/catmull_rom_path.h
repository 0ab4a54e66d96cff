#pragma once
// A Catmull-Rom spline through a list of points, read by distance travelled so a
// tween along it keeps an even speed. `resolution` is the number of samples per
// segment used to measure the length; the curve itself always passes exactly
// through every point.
#include <vector>

#include "engine/math/vec.h"

namespace pg {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vec3> points, int resolution);

  // Point at the share t (clamped to 0..1) of the length from the first point.
  Vec3 PointAt(float t) const;
  float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  Vec3 OnSegment(size_t segment, float u) const;

  std::vector<Vec3> points_;
  int resolution_ = 10;
  std::vector<float> lengths_;  // distance along the curve at every sample
};

}  // namespace pg
