#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Brevon::Spline {

class SplinePoint;

// One cubic Bezier between two markers, sampled into a polyline whose cumulative chord
// lengths are the distance along the spline.
class Section {
 public:
  static constexpr size_t kInitialCapacity = 32;

  // A sample, and the result of every query; all zero when nothing can be evaluated.
  struct Point {
    float distance = 0;
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f};
    glm::vec3 upward{0.0f};

    std::string ToString() const;
  };

  // parts + 1 samples at t = i / parts; none when parts is negative.
  Section(float startDistance, const SplinePoint& start, const SplinePoint& end, int parts,
          float power);

  std::vector<Point> points;
  float startDistance = 0;
  float endDistance = 0;
  float Length() const { return endDistance - startDistance; }

  // The point at a cumulative distance, held at the ends; the all-zero point with fewer than
  // two samples.
  Point GetLocalPoint(float distance) const;
  // "05.50    17.25    08": start, end and sample count.
  std::string ToString() const;

 private:
  // The chord holding the distance, from 0 to count - 2.
  int GetPointIndex(float distance) const;
};

}  // namespace Brevon::Spline
