#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

// Fills a record's members from a JSON object. Members the object lacks, or holds with a value
// that does not fit, keep their current value; names the record does not visit are ignored.
class FieldReader {
 public:
  FieldReader(const nlohmann::ordered_json& object, FieldReadContext& context)
      : object_(object), context_(context) {}

  template <class T>
  void operator()(std::string_view name, T& member) {
    detail::ReadMember(object_, name, member, context_);
  }

 private:
  const nlohmann::ordered_json& object_;
  FieldReadContext& context_;
};

template <class T>
void detail::ReadRecord(const nlohmann::ordered_json& value, T& member, FieldReadContext& context) {
  if (!value.is_object()) return context.Misfit(value, "an object");
  FieldReader reader(value, context);
  member.Fields(reader);
}

}  // namespace engine
