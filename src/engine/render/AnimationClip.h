#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// What a clip does when its time runs past its length.
enum class WrapMode {
  Once = 0,          // stops at the end
  Loop = 1,          // starts again from the beginning
  PingPong = 2,      // runs back and forth
  ClampForever = 3,  // holds the last pose and keeps playing
};

// Keyframed local transforms and active states of an object and its children, from
// assets/Animations/*.json:
//   {"length": 1, "wrapMode": "Loop",
//    "curves": [{"path": "Body", "property": "localPosition",
//                "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, ...]}, ...]}
// `path` is a child path from the animated object ("" for the object itself); properties are
// localPosition, localScale, localEulerAngles (degrees), localRotation (a quaternion
// {"x","y","z","w"}) and active (true or false). Values between keys are linear (rotations
// spherical); active holds the last key's value. Without "length" the clip ends at its last key.
class AnimationClip : public Asset {
 public:
  enum class Property { LocalPosition, LocalRotation, LocalEulerAngles, LocalScale, Active };

  struct Keyframe {
    float time = 0;
    // xyz for vectors, xyzw for a quaternion, x = 0 or 1 for active.
    glm::vec4 value{0.0f};
  };

  struct Curve {
    std::string path;
    Property property = Property::LocalPosition;
    // In ascending time.
    std::vector<Keyframe> keys;

    // The value at `time`; the first or last key's value outside the keys.
    glm::vec4 Evaluate(float time) const;
  };

  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  static std::shared_ptr<AnimationClip> LoadFromFile(const std::filesystem::path& file);
  // The clip in `text`, or null with a log line naming `source` when it is malformed.
  static std::shared_ptr<AnimationClip> FromJson(std::string_view text, std::string_view source);

  // Seconds.
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  const std::vector<Curve>& curves() const { return curves_; }

 private:
  float length_ = 0;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<Curve> curves_;
};

}  // namespace engine
