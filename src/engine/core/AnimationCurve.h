#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

// A float curve through keys: cubic Hermite between neighbouring keys, whose tangents are
// slopes in value per unit of time; outside the keys it holds the first or the last value.
// In JSON: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    // Slope arriving at the key.
    float inTangent = 0;
    // Slope leaving the key.
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;

    template <class F>
    void Fields(F& f) {
      f("time", time);
      f("value", value);
      f("inTangent", inTangent);
      f("outTangent", outTangent);
    }
  };

  // The smooth step from (0, 0) to (1, 1) with flat ends: 3t² − 2t³.
  AnimationCurve();
  // The keys in ascending time; keys at equal times keep their order.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

// As {"keys": [...]}; a value without a "keys" array leaves the curve as it was.
template <>
struct FieldCodec<AnimationCurve> {
  static void Read(const nlohmann::ordered_json& value, AnimationCurve& member,
                   FieldReadContext& context);
  static void Write(nlohmann::ordered_json& value, const AnimationCurve& member);
};

}  // namespace engine
