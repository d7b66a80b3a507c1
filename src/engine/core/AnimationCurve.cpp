/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic Hermite
 * segment, and reads and writes its keys as JSON. The search relies on keys in ascending time,
 * which the constructors establish, so Read builds a new curve through the constructor and does
 * not fill the old one in place.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"

namespace engine {

namespace {

// The Hermite segment from `from` to `to` at `time` between their times.
float Segment(const AnimationCurve::Keyframe& from, const AnimationCurve::Keyframe& to,
              float time) {
  const float span = to.time - from.time;
  if (span <= 0) return to.value;
  // Maps the time to 0..1 within the segment. Tangents are slopes per unit of time, so they are
  // multiplied by the span below. The default curve at 0.25 gives 3 × 0.0625 − 2 × 0.015625 =
  // 0.15625.
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * from.outTangent * span +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * to.inTangent * span;
}

}  // namespace

AnimationCurve::AnimationCurve() : keys_{{0, 0, 0, 0}, {1, 1, 0, 0}} {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key later than the time. The two checks above ensure that it exists and has a key
  // before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float at, const Keyframe& key) { return at < key.time; });
  return Segment(*std::prev(next), *next, time);
}

void FieldCodec<AnimationCurve>::Read(const nlohmann::ordered_json& value, AnimationCurve& member,
                                      FieldReadContext& context) {
  const auto keys = value.is_object() ? value.find("keys") : value.end();
  if (!value.is_object() || keys == value.end() || !keys->is_array()) {
    return context.Misfit(value, "an object with an array of keys");
  }
  std::vector<AnimationCurve::Keyframe> read;
  FieldCodec<std::vector<AnimationCurve::Keyframe>>::Read(*keys, read, context);
  member = AnimationCurve(std::move(read));
}

void FieldCodec<AnimationCurve>::Write(nlohmann::ordered_json& value,
                                       const AnimationCurve& member) {
  value = nlohmann::ordered_json::object();
  FieldCodec<std::vector<AnimationCurve::Keyframe>>::Write(value["keys"], member.keys());
}

}  // namespace engine
