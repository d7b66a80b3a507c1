#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

// Writes a record's members into a JSON object, in the order the record visits them.
class FieldWriter {
 public:
  explicit FieldWriter(nlohmann::ordered_json& object) : object_(object) {}

  template <class T>
  void operator()(std::string_view name, T& member) {
    FieldCodec<T>::Write(object_[name], member);
  }

 private:
  nlohmann::ordered_json& object_;
};

template <class T>
void detail::WriteRecord(nlohmann::ordered_json& value, const T& member) {
  value = nlohmann::ordered_json::object();
  FieldWriter writer(value);
  // Fields is non-const so that one declaration serves both visitors; the writer only reads.
  const_cast<T&>(member).Fields(writer);
}

}  // namespace engine
