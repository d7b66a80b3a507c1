#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"

namespace Brevon {

// A record whose concrete type is known only at run time; it writes and reads its own fields.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual nlohmann::ordered_json ToJsonObject() const = 0;
  // Fills the record from a JSON object; members it lacks keep their values, and so do members
  // whose value does not fit their type: the first of those comes back ("level holds string,
  // not an integer"), none when every member fitted.
  virtual std::optional<std::string> FromJsonObject(const nlohmann::ordered_json& object) = 0;

  // FromJsonObject through record's Fields declaration.
  template <class T>
  static std::optional<std::string> ReadFields(const nlohmann::ordered_json& object, T& record) {
    std::optional<std::string> misfit;
    engine::FieldReadContext context;
    context.onMisfit = [&misfit](const std::string& member, const std::string& problem) {
      if (!misfit) misfit = member + " " + problem;
    };
    engine::FieldCodec<T>::Read(object, record, context);
    return misfit;
  }
};

// Implements ISerializable for a record type through its Fields declaration.
template <class Derived>
class Serializable : public ISerializable {
 public:
  nlohmann::ordered_json ToJsonObject() const override {
    nlohmann::ordered_json object;
    engine::FieldCodec<Derived>::Write(object, static_cast<const Derived&>(*this));
    return object;
  }
  std::optional<std::string> FromJsonObject(const nlohmann::ordered_json& object) override {
    return ReadFields(object, static_cast<Derived&>(*this));
  }
};

}  // namespace Brevon
