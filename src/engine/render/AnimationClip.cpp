/*
 * Builds clips from JSON text and samples their curves at a given time. LoadFromFile reads the
 * text and passes it to FromJson, which reads each curve and its keys through the helpers below.
 * The helpers refuse malformed input by throwing JsonError; FromJson catches it, logs it and
 * returns null, so a caller gets a whole clip or none. Evaluate relies on what loading sets up:
 * keys in ascending time and rotations of unit length.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/JsonDepth.h"
#include "engine/core/JsonError.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Property = AnimationClip::Property;

std::optional<WrapMode> WrapModeNamed(std::string_view name) {
  if (name == "Once") return WrapMode::Once;
  if (name == "Loop") return WrapMode::Loop;
  if (name == "PingPong") return WrapMode::PingPong;
  if (name == "ClampForever") return WrapMode::ClampForever;
  return std::nullopt;
}

Property PropertyNamed(const std::string& name) {
  if (name == "localPosition") return Property::LocalPosition;
  if (name == "localRotation") return Property::LocalRotation;
  if (name == "localEulerAngles") return Property::LocalEulerAngles;
  if (name == "localScale") return Property::LocalScale;
  if (name == "active") return Property::Active;
  throw JsonError("unknown property \"" + name + "\"");
}

// Whole numbers are accepted as well as fractions; a missing field and one of another type fail
// with the same message.
float Number(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_number()) {
    throw JsonError(std::string("\"") + name + "\" must be a number");
  }
  return found->get<float>();
}

// The property decides which JSON shape is accepted: a boolean for active, x, y, z and w for a
// quaternion, and x, y and z for the rest, whose w stays 0.
glm::vec4 ReadValue(const Json& value, Property property) {
  if (property == Property::Active) {
    if (!value.is_boolean()) throw JsonError("an active key must be true or false");
    return glm::vec4(value.get<bool>() ? 1.0f : 0.0f);
  }
  if (!value.is_object()) throw JsonError("a key value must be an object");
  if (property != Property::LocalRotation) {
    return {Number(value, "x"), Number(value, "y"), Number(value, "z"), 0.0f};
  }
  const glm::vec4 rotation{Number(value, "x"), Number(value, "y"), Number(value, "z"),
                           Number(value, "w")};
  // Scales the quaternion to unit length, which the slerp in Evaluate expects: {0, 0, 0, 2} is
  // stored as {0, 0, 0, 1}. A length near zero has no direction to keep and would blow up the
  // division.
  const float size = glm::length(rotation);
  if (size < 1e-6f) throw JsonError("a rotation key must not be zero");
  return rotation / size;
}

AnimationClip::Curve ReadCurve(const Json& json) {
  if (!json.is_object()) throw JsonError("a curve must be an object");
  AnimationClip::Curve curve;
  const auto path = json.find("path");
  if (path != json.end()) {
    if (!path->is_string()) throw JsonError("\"path\" must be a string");
    curve.path = path->get<std::string>();
  }
  const auto property = json.find("property");
  if (property == json.end() || !property->is_string()) {
    throw JsonError("a curve needs a \"property\"");
  }
  // Must be known before the keys are read, because ReadValue parses each value by it.
  curve.property = PropertyNamed(property->get<std::string>());
  const auto keys = json.find("keys");
  // An empty array is refused because FromJson takes the last key of every curve without checking.
  if (keys == json.end() || !keys->is_array() || keys->empty()) {
    throw JsonError("a curve needs a non-empty \"keys\" array");
  }
  for (const Json& key : *keys) {
    // The value must be known to exist: looking up a missing name with [] on a const Json is
    // undefined behaviour.
    if (!key.is_object() || !key.contains("value"))
      throw JsonError("a key needs a time and a value");
    const float time = Number(key, "time");
    if (time < 0) throw JsonError("key times must not be negative");
    curve.keys.push_back({time, ReadValue(key["value"], curve.property)});
  }
  // Files may list keys in any order, but Evaluate searches them by time. The stable sort leaves
  // keys of equal time in file order, so a jump can be written as two keys at one time: the curve
  // runs up to the first and goes on from the second.
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  return curve;
}

}  // namespace

// Clamps outside the keys, then finds the pair around the time and blends by how far it lies
// between them. With keys at 0, 1 and 3, time 2 picks the keys at 1 and 3 and blends them by (2 -
// 1) / (3 - 1) = 0.5.
glm::vec4 AnimationClip::Curve::Evaluate(float time) const {
  if (keys.empty()) return glm::vec4(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time strictly between the first and last key, so the search finds
  // neither the beginning nor the end, and the step back to the previous key stays inside the
  // vector.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const auto previous = next - 1;
  if (property == Property::Active) return previous->value;
  const float span = next->time - previous->time;
  const float blend = span > 0 ? (time - previous->time) / span : 1.0f;
  // Euler angles are mixed number by number, so going from 350 to 10 degrees turns back through
  // 180 instead of crossing 0.
  if (property != Property::LocalRotation) return glm::mix(previous->value, next->value, blend);
  const glm::vec4& a = previous->value;
  const glm::vec4& b = next->value;
  // The glm::quat constructor takes w first, while keyframes store it last; the result is put back
  // in keyframe order below.
  const glm::quat rotation =
      glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), blend);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFromFile(const std::filesystem::path& file) {
  const auto text = AtomicFile::Read(file);
  if (!text) {
    Log::Error("Animation clip " + file.string() + " cannot be read");
    return nullptr;
  }
  return FromJson(*text, file.string());
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text,
                                                       std::string_view source) {
  // With exceptions turned off, a failed parse gives a discarded value, and text refused by the
  // depth check gives a null one. Neither is an object, so both end in the first error below.
  const Json json = JsonDepth::Within(text) ? Json::parse(text, nullptr, false) : Json();
  try {
    if (!json.is_object()) throw JsonError("it is not a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    if (const auto wrap = json.find("wrapMode"); wrap != json.end()) {
      // A wrapMode that is not a string and one with an unknown name both become nullopt and share
      // one error.
      const auto mode = wrap->is_string() ? WrapModeNamed(wrap->get<std::string>()) : std::nullopt;
      if (!mode) throw JsonError("\"wrapMode\" must be Once, Loop, PingPong or ClampForever");
      clip->wrapMode_ = *mode;
    }
    if (const auto curves = json.find("curves"); curves != json.end()) {
      if (!curves->is_array()) throw JsonError("\"curves\" must be an array");
      for (const Json& curve : *curves) clip->curves_.push_back(ReadCurve(curve));
    }
    // The keys are sorted, so the last one is the latest of its curve. Curves ending at 1.5 and 2
    // give a length of 2; a clip without curves stays at 0.
    for (const Curve& curve : clip->curves_) {
      clip->length_ = std::max(clip->length_, curve.keys.back().time);
    }
    // An explicit length replaces the derived one and may be shorter or longer than the keys; past
    // the last key Evaluate holds its value.
    if (json.contains("length")) {
      clip->length_ = Number(json, "length");
      if (clip->length_ < 0) throw JsonError("\"length\" must not be negative");
    }
    return clip;
  } catch (const JsonError& error) {
    Log::Error("Animation clip " + std::string(source) + " is not loaded: " + error.what());
    return nullptr;
  }
}

}  // namespace engine
