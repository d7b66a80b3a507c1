/*
 * Builds a chain of sampled sections from the enabled markers and answers distance queries on it.
 * Create lays the sections end to end, so they stay sorted by distance, which the binary search in
 * GetSection relies on. GetPoint turns a track distance into a local one, evaluates it in the
 * spline's space and converts the result to world space.
 */
#include "framework/Spline.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/SplinePoint.h"

REGISTER_COMPONENT_AS(Brevon::Spline::Spline, "Spline");
REGISTER_COMPONENT_AS(Brevon::Spline::SplinePoint, "SplinePoint");

namespace Brevon::Spline {

std::pair<int, float> Spline::AutoShape(const SplinePoint& start, const SplinePoint& end) {
  const float d = glm::distance(start.transform()->position(), end.transform()->position());
  // Ranges from 0 when both markers face the same way to 1 when they face opposite ways. For d =
  // 10 that gives 12 samples and power 0.25 at a = 0, or 21 samples and power 0.75 at a = 1.
  const float a = glm::dot(start.transform()->forward(), -end.transform()->forward()) * 0.5f + 0.5f;
  // Halves round to even, as the default rounding mode does.
  const float count = std::nearbyint(d * ((d + 30) / (d + 0.1f) * 0.3f) * (a * 0.75f + 1));
  return {static_cast<int>(count), a * 0.5f + 0.25f};
}

void Spline::Create() {
  length_ = 0;
  sections.clear();
  std::vector<SplinePoint*> markers;
  markers.reserve(kMarkerCapacity);
  for (SplinePoint* marker : gameObject()->GetComponentsInChildren<SplinePoint>()) {
    if (marker->enabled()) markers.push_back(marker);
  }
  for (size_t i = 0; i + 1 < markers.size(); ++i) {
    const auto [count, sectionPower] =
        isAuto ? AutoShape(*markers[i], *markers[i + 1]) : std::pair{parts, power};
    // Section takes a number of intervals and stores one sample more, so count - 1 yields count
    // samples.
    Section section(length_, *markers[i], *markers[i + 1], count - 1, sectionPower);
    if (section.points.size() < 2 || section.Length() <= 0) continue;
    length_ += section.Length();
    sections.push_back(std::move(section));
  }
}

// Needs at least one section. A distance before the first section returns the first, and one past
// the end returns the last.
const Section& Spline::GetSection(float distance) const {
  size_t lo = 0;
  size_t hi = sections.size();
  size_t mid = 0;
  while (lo < hi) {
    mid = (lo + hi) / 2;
    const Section& section = sections[mid];
    if (section.startDistance <= distance && distance <= section.endDistance) return section;
    if (section.startDistance > distance) {
      if (lo < mid) {
        hi = mid;
        continue;
      }
      return section;
    }
    lo = mid + 1;
    if (lo >= hi) return section;
  }
  return sections[mid];
}

Section::Point Spline::GetLocalPoint(float distance) {
  if (sections.empty()) Create();
  if (sections.empty()) return {};
  return GetSection(distance).GetLocalPoint(distance);
}

Section::Point Spline::GetPoint(float distance) {
  Section::Point point = GetLocalPoint(distance - startDistance_);
  const glm::quat rotation = transform()->rotation();
  point.position = transform()->TransformPoint(point.position);
  // Directions are only rotated, so the object's position and scale do not affect them.
  point.forward = rotation * point.forward;
  point.upward = rotation * point.upward;
  // Restores the track distance: with a start of 100, asking for 112 evaluates at 12 but reports
  // 112.
  point.distance = distance;
  return point;
}

}  // namespace Brevon::Spline
