#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/JsonError.h"

namespace engine {

// Converts records (types with a Fields member, see FieldCodec.h) to and from JSON text.
class JsonUtility {
 public:
  // Members in declaration order, base class first. Compact unless pretty. Invalid UTF-8 in
  // strings is written as U+FFFD.
  template <FieldRecord T>
  static std::string ToJson(const T& record, bool pretty = false) {
    nlohmann::ordered_json json;
    FieldCodec<T>::Write(json, record);
    return json.dump(pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }

  // A default record filled from text. Throws JsonError unless text is a JSON object.
  template <FieldRecord T>
  static T FromJson(std::string_view text) {
    T record{};
    FromJsonOverwrite(text, record);
    return record;
  }

  // Fills record from text; members text lacks keep their value. Throws JsonError unless text
  // is a JSON object, leaving record untouched.
  template <FieldRecord T>
  static void FromJsonOverwrite(std::string_view text, T& record) {
    FieldReadContext context;
    FieldCodec<T>::Read(ParseObject(text), record, context);
  }

 private:
  static nlohmann::ordered_json ParseObject(std::string_view text);
};

}  // namespace engine
