#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/SplineSection.h"

namespace Brevon::Spline {

// A curve through the SplinePoint markers below its object, in hierarchy order, queried by
// distance along it: one sampled Bezier section per pair of consecutive markers, in the
// spline object's local space. Built on the first frame, or by the first query that finds it
// unbuilt; moving markers later changes nothing until Create runs again.
class Spline : public engine::Component {
 public:
  static constexpr size_t kSectionCapacity = 32;
  static constexpr size_t kMarkerCapacity = 16;

  // Each section's sample count and power from its markers' geometry; else parts and power.
  // ("auto" in prefabs.)
  bool isAuto = true;
  int parts = 10;
  float power = 0.5f;
  std::vector<Section> sections;

  template <class F>
  void Fields(F& f) {
    f("auto", isAuto);
    f("parts", parts);
    f("power", power);
  }

  Spline() { sections.reserve(kSectionCapacity); }

  // Where this spline starts along a longer track; GetPoint subtracts it.
  float StartDistance() const { return startDistance_; }
  void SetStartDistance(float distance) { startDistance_ = distance; }
  float Length() const { return length_; }

  // Rebuilds every section from the active markers. Sections with fewer than two samples or
  // no length are left out, so coincident markers never yield the all-zero point.
  void Create();
  // The point at a distance from this spline's start, in its local space.
  Section::Point GetLocalPoint(float distance);
  // The point at a distance along the track, in world space; `distance` as asked.
  Section::Point GetPoint(float distance);

  void Start() override { Create(); }

 private:
  const Section& GetSection(float distance) const;
  // Sample count and power of the section between two markers in auto mode.
  static std::pair<int, float> AutoShape(const SplinePoint& start, const SplinePoint& end);

  float startDistance_ = 0;
  float length_ = 0;
};

}  // namespace Brevon::Spline
