#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class ReferenceResolver;
class FieldReader;
class FieldWriter;

// What codecs may need while reading, besides the JSON value.
struct FieldReadContext {
  ReferenceResolver* resolver = nullptr;
  // Told of each member whose value does not fit, which then keeps its value: the member's
  // path ("sounds.combos[2]") and what is wrong. Paths are only followed while it is set.
  std::function<void(const std::string& member, const std::string& problem)> onMisfit;
  // The path of the member being read.
  std::string member;

  void Misfit(const std::string& problem) const {
    if (onMisfit) onMisfit(member, problem);
  }
  void Misfit(const nlohmann::ordered_json& value, std::string_view expected) const {
    if (!onMisfit) return;
    Misfit(std::string("holds ") + value.type_name() + ", not " + std::string(expected));
  }
};

// Adds a step to the path of the member being read, for as long as it lives.
class FieldPathStep {
 public:
  FieldPathStep(FieldReadContext& context, std::string_view step)
      : context_(context), length_(context.member.size()) {
    if (!context_.member.empty() && !step.starts_with('[')) context_.member += '.';
    context_.member += step;
  }
  ~FieldPathStep() { context_.member.resize(length_); }
  FieldPathStep(const FieldPathStep&) = delete;
  FieldPathStep& operator=(const FieldPathStep&) = delete;

 private:
  FieldReadContext& context_;
  size_t length_;
};

// Converts one member type to and from JSON. Specialise it to support another member type:
//   static void Read(const nlohmann::ordered_json& value, T& member, FieldReadContext& context);
//   static void Write(nlohmann::ordered_json& value, const T& member);
// Read leaves the member as it was when the value does not fit it, and tells context.Misfit.
template <class T, class Enable = void>
struct FieldCodec;

// A type that declares its serialised fields with `template <class F> void Fields(F& f)`.
template <class T>
concept FieldRecord = requires(T& record, FieldReader& reader, FieldWriter& writer) {
  record.Fields(reader);
  record.Fields(writer);
};

namespace detail {

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept Enum = std::is_enum_v<T>;

// Reads object[name] into member when the object has that name.
template <class T>
void ReadMember(const nlohmann::ordered_json& object, std::string_view name, T& member,
                FieldReadContext& context) {
  const auto found = object.find(name);
  if (found == object.end()) return;
  if (!context.onMisfit) return FieldCodec<T>::Read(*found, member, context);
  FieldPathStep step(context, name);
  FieldCodec<T>::Read(*found, member, context);
}

}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::ordered_json& value, bool& member, FieldReadContext& context) {
    if (value.is_boolean()) {
      member = value.get<bool>();
    } else {
      context.Misfit(value, "a boolean");
    }
  }
  static void Write(nlohmann::ordered_json& value, const bool& member) { value = member; }
};

// Integers. JSON floats are truncated, unless misfits are told: then a fraction does not fit;
// values outside T's range leave the member as it was.
template <detail::Integer T>
struct FieldCodec<T> {
  static void Read(const nlohmann::ordered_json& value, T& member, FieldReadContext& context) {
    bool fits = false;
    if (value.is_number_unsigned()) {
      fits = AssignInRange(value.get<std::uint64_t>(), member);
    } else if (value.is_number_integer()) {
      fits = AssignInRange(value.get<std::int64_t>(), member);
    } else if (value.is_number_float()) {
      const double number = value.get<double>();
      if (context.onMisfit && number != std::trunc(number)) {
        return context.Misfit("holds " + value.dump() + ", not an integer");
      }
      fits = AssignTruncated(number, member);
    } else {
      return context.Misfit(value, "an integer");
    }
    if (!fits) context.Misfit("holds " + value.dump() + ", out of range");
  }

  static void Write(nlohmann::ordered_json& value, const T& member) {
    if constexpr (std::is_signed_v<T>) {
      value = static_cast<std::int64_t>(member);
    } else {
      value = static_cast<std::uint64_t>(member);
    }
  }

 private:
  // Character types share the range of a standard integer type, which std::in_range accepts.
  using Standard =
      std::conditional_t<std::is_signed_v<T>, std::make_signed_t<T>, std::make_unsigned_t<T>>;

  template <class Source>
  static bool AssignInRange(Source source, T& member) {
    if (!std::in_range<Standard>(source)) return false;
    member = static_cast<T>(source);
    return true;
  }

  static bool AssignTruncated(double source, T& member) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    return source >= -kInt64Limit && source < kInt64Limit &&
           AssignInRange(static_cast<std::int64_t>(source), member);
  }
};

// Floating-point numbers; one past T's range leaves the member as it was.
template <std::floating_point T>
struct FieldCodec<T> {
  static void Read(const nlohmann::ordered_json& value, T& member, FieldReadContext& context) {
    if (!value.is_number()) return context.Misfit(value, "a number");
    const T number = value.get<T>();
    if (!std::isfinite(number)) return context.Misfit("holds " + value.dump() + ", out of range");
    member = number;
  }
  static void Write(nlohmann::ordered_json& value, const T& member) { value = member; }
};

// Enums, as their underlying integer.
template <detail::Enum T>
struct FieldCodec<T> {
  using Underlying = std::underlying_type_t<T>;

  static void Read(const nlohmann::ordered_json& value, T& member, FieldReadContext& context) {
    auto number = static_cast<Underlying>(member);
    FieldCodec<Underlying>::Read(value, number, context);
    member = static_cast<T>(number);
  }
  static void Write(nlohmann::ordered_json& value, const T& member) {
    FieldCodec<Underlying>::Write(value, static_cast<Underlying>(member));
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::ordered_json& value, std::string& member,
                   FieldReadContext& context) {
    if (value.is_string()) {
      member = value.get<std::string>();
    } else {
      context.Misfit(value, "a text");
    }
  }
  static void Write(nlohmann::ordered_json& value, const std::string& member) { value = member; }
};

// Any JSON value, kept as it is.
template <>
struct FieldCodec<nlohmann::ordered_json> {
  static void Read(const nlohmann::ordered_json& value, nlohmann::ordered_json& member,
                   FieldReadContext&) {
    member = value;
  }
  static void Write(nlohmann::ordered_json& value, const nlohmann::ordered_json& member) {
    value = member;
  }
};

// glm vectors, as objects with members x, y[, z[, w]]. Absent components keep their value.
template <glm::length_t L, class T, glm::qualifier Q>
struct FieldCodec<glm::vec<L, T, Q>> {
  static constexpr std::array<std::string_view, 4> kAxes{"x", "y", "z", "w"};

  static void Read(const nlohmann::ordered_json& value, glm::vec<L, T, Q>& member,
                   FieldReadContext& context) {
    if (!value.is_object()) return context.Misfit(value, "an object of axes");
    for (glm::length_t axis = 0; axis < L; ++axis) {
      detail::ReadMember(value, kAxes[axis], member[axis], context);
    }
  }
  static void Write(nlohmann::ordered_json& value, const glm::vec<L, T, Q>& member) {
    value = nlohmann::ordered_json::object();
    for (glm::length_t axis = 0; axis < L; ++axis) {
      FieldCodec<T>::Write(value[kAxes[axis]], member[axis]);
    }
  }
};

// glm quaternions, as objects with members x, y, z, w. Absent components keep their value.
template <class T, glm::qualifier Q>
struct FieldCodec<glm::qua<T, Q>> {
  static void Read(const nlohmann::ordered_json& value, glm::qua<T, Q>& member,
                   FieldReadContext& context) {
    if (!value.is_object()) return context.Misfit(value, "an object of axes");
    detail::ReadMember(value, "x", member.x, context);
    detail::ReadMember(value, "y", member.y, context);
    detail::ReadMember(value, "z", member.z, context);
    detail::ReadMember(value, "w", member.w, context);
  }
  static void Write(nlohmann::ordered_json& value, const glm::qua<T, Q>& member) {
    value = nlohmann::ordered_json::object();
    FieldCodec<T>::Write(value["x"], member.x);
    FieldCodec<T>::Write(value["y"], member.y);
    FieldCodec<T>::Write(value["z"], member.z);
    FieldCodec<T>::Write(value["w"], member.w);
  }
};

// Vectors, as arrays. An array replaces the whole vector; each element starts as a default
// element, so elements that do not fit stay default.
template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::ordered_json& value, std::vector<T>& member,
                   FieldReadContext& context) {
    if (!value.is_array()) return context.Misfit(value, "an array");
    std::vector<T> elements;
    elements.reserve(value.size());
    for (const auto& item : value) {
      T element{};
      ReadElement(item, element, elements.size(), context);
      elements.push_back(std::move(element));
    }
    member = std::move(elements);
  }
  static void Write(nlohmann::ordered_json& value, const std::vector<T>& member) {
    value = nlohmann::ordered_json::array();
    for (const T& element : member) FieldCodec<T>::Write(value.emplace_back(), element);
  }

 private:
  static void ReadElement(const nlohmann::ordered_json& item, T& element, size_t index,
                          FieldReadContext& context) {
    if (!context.onMisfit) return FieldCodec<T>::Read(item, element, context);
    FieldPathStep step(context, "[" + std::to_string(index) + "]");
    FieldCodec<T>::Read(item, element, context);
  }
};

namespace detail {
// Defined in FieldReader.h and FieldWriter.h, next to the visitor each uses.
template <class T>
void ReadRecord(const nlohmann::ordered_json& value, T& member, FieldReadContext& context);
template <class T>
void WriteRecord(nlohmann::ordered_json& value, const T& member);
}  // namespace detail

// Nested records, as objects.
template <FieldRecord T>
struct FieldCodec<T> {
  static void Read(const nlohmann::ordered_json& value, T& member, FieldReadContext& context) {
    detail::ReadRecord(value, member, context);
  }
  static void Write(nlohmann::ordered_json& value, const T& member) {
    detail::WriteRecord(value, member);
  }
};

}  // namespace engine
