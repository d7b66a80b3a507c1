#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"

namespace Brevon {

// A record whose concrete type is known only at run time; it writes and reads its own fields.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual nlohmann::ordered_json ToJsonObject() const = 0;
  // Fills the record from a JSON object; members it lacks keep their values.
  virtual void FromJsonObject(const nlohmann::ordered_json& object) = 0;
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
  void FromJsonObject(const nlohmann::ordered_json& object) override {
    engine::FieldReadContext context;
    engine::FieldCodec<Derived>::Read(object, static_cast<Derived&>(*this), context);
  }
};

}  // namespace Brevon
