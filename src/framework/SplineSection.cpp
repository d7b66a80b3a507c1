/*
 * Samples a cubic Bezier between two markers and answers distance queries from the samples. The
 * constructor adds up the straight distances between neighbouring samples, so their distances
 * never decrease and GetPointIndex can search them by halving. GetLocalPoint then interpolates
 * between the two samples around the requested distance, using Slerp for the directions.
 */
#include "framework/SplineSection.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtx/rotate_vector.hpp>

#include "engine/core/GameObject.h"
#include "framework/Bezier.h"
#include "framework/SplinePoint.h"

namespace Brevon::Spline {

namespace {

// Turns a's direction towards b's by the fraction t of the angle between them, and blends the
// lengths; a zero vector blends linearly.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  // Unit vector to a perpendicular one of length 3 at t = 0.5 gives a 45 degree turn and length 2.
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  if (lengthA < 1e-6f || lengthB < 1e-6f) return a + (b - a) * t;
  const glm::vec3 from = a / lengthA;
  const glm::vec3 to = b / lengthB;
  // Rounding can push the dot product just past 1, where acos would return NaN.
  const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
  // Nearly equal directions have a cross product close to zero, which gives no usable rotation
  // axis.
  if (angle < 1e-5f) return from * (lengthA + (lengthB - lengthA) * t);
  glm::vec3 axis = glm::cross(from, to);
  if (glm::length(axis) < 1e-6f) {
    // Opposite directions: any axis across them.
    axis = glm::cross(from, std::abs(from.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
  }
  return glm::rotate(from, angle * t, glm::normalize(axis)) * (lengthA + (lengthB - lengthA) * t);
}

// An axis of a marker in its parent's rotation frame.
glm::vec3 LocalAxis(const SplinePoint& marker, const glm::vec3& axis) {
  // Markers are direct children of the spline's object, so their local rotation leads into the
  // spline's own space.
  return marker.transform()->localRotation() * axis;
}

}  // namespace

std::string Section::Point::ToString() const {
  return fmt::format("{}|({}, {}, {})", distance, position.x, position.y, position.z);
}

Section::Section(float startDistance, const SplinePoint& start, const SplinePoint& end, int parts,
                 float power)
    : startDistance(startDistance), endDistance(startDistance) {
  points.reserve(kInitialCapacity);
  const glm::vec3 p0 = start.transform()->localPosition();
  const glm::vec3 p3 = end.transform()->localPosition();
  const glm::vec3 f0 = LocalAxis(start, {0, 0, 1});
  const glm::vec3 f3 = LocalAxis(end, {0, 0, 1});
  const glm::vec3 u0 = LocalAxis(start, {0, 1, 0});
  const glm::vec3 u3 = LocalAxis(end, {0, 1, 0});
  const float chord = glm::length(p3 - p0) * power;
  const float h0 = start.autoPower ? chord : start.power;
  const float h3 = end.autoPower ? chord : end.power;
  glm::vec3 previous = p0;
  for (int i = 0; i <= parts; ++i) {
    // Zero parts would divide by zero; it gives a single sample at the start marker instead.
    const float t = parts > 0 ? static_cast<float>(i) / static_cast<float>(parts) : 0.0f;
    // The end handle runs against the end marker's forward, so the curve arrives heading along
    // that forward.
    const glm::vec3 b = Bezier::GetPoint(p0, f0 * h0, p3, -f3 * h3, t);
    Point sample{startDistance, b, f0, Slerp(u0, u3, t)};
    if (i > 0) {
      sample.distance = endDistance + glm::length(b - previous);
      // Inner samples face along the step from the previous sample, while the first and last take
      // their marker's exact forward, so neighbouring sections agree in direction at a shared
      // marker.
      sample.forward = i == parts ? f3 : glm::normalize(b - previous);
    }
    previous = b;
    endDistance = sample.distance;
    points.push_back(sample);
  }
}

// For samples at 0, 2 and 5, distance 3 gives index 1, and so does 9, past the end. With two or
// more samples, mid stays below hi, so index + 1 is a valid sample too.
int Section::GetPointIndex(float distance) const {
  int hi = static_cast<int>(points.size()) - 1;
  if (hi < 1) return 0;
  int lo = 0;
  while (true) {
    const int mid = (lo + hi) / 2;
    if (points[mid].distance <= distance) {
      if (points[mid + 1].distance >= distance) return mid;
      lo = mid + 1;
      if (lo >= hi) return mid;
    } else if (lo < mid) {
      hi = mid;
    } else {
      return mid;
    }
  }
}

Section::Point Section::GetLocalPoint(float distance) const {
  if (points.size() < 2) return {};
  const int index = GetPointIndex(distance);
  const Point& a = points[index];
  const Point& b = points[index + 1];
  const float chord = b.distance - a.distance;
  // A chord of zero length gives its first sample.
  const float s = chord > 0 ? std::clamp((distance - a.distance) / chord, 0.0f, 1.0f) : 0.0f;
  return {distance, a.position + (b.position - a.position) * s, Slerp(a.forward, b.forward, s),
          Slerp(a.upward, b.upward, s)};
}

std::string Section::ToString() const {
  return fmt::format("{:05.2f}    {:05.2f}    {:02d}", startDistance, endDistance, points.size());
}

}  // namespace Brevon::Spline
