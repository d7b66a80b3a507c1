#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    FromJsonOverwrite(text, record, context);
  }
  // As above, reading through `context` (its misfit handler hears of values that do not fit).
  template <FieldRecord T>
  static void FromJsonOverwrite(std::string_view text, T& record, FieldReadContext& context) {
    FieldCodec<T>::Read(ParseObject(text), record, context);
  }

  // A default record filled from text, except that a member text holds with a value that does
  // not fit (a wrong type, a number out of the member's range, a truncated fraction) takes its
  // value from `fallback`; the JSON pointers of those members are put in `misfits`. Throws
  // JsonError unless text is a JSON object.
  template <FieldRecord T>
  static T FromJsonChecked(std::string_view text, const T& fallback,
                           std::vector<std::string>& misfits) {
    nlohmann::ordered_json given = ParseObject(text);
    T record{};
    FieldReadContext context;
    FieldCodec<T>::Read(given, record, context);
    nlohmann::ordered_json kept;
    FieldCodec<T>::Write(kept, record);
    std::vector<nlohmann::ordered_json::json_pointer> pointers;
    CollectMisfits(given, kept, nlohmann::ordered_json::json_pointer(), pointers);
    if (pointers.empty()) return record;
    nlohmann::ordered_json fallbackJson;
    FieldCodec<T>::Write(fallbackJson, fallback);
    for (const auto& pointer : pointers) {
      misfits.push_back(pointer.to_string());
      if (fallbackJson.contains(pointer)) given[pointer] = fallbackJson[pointer];
    }
    T patched{};
    FieldCodec<T>::Read(given, patched, context);
    return patched;
  }

 private:
  static nlohmann::ordered_json ParseObject(std::string_view text);
  static void CollectMisfits(const nlohmann::ordered_json& given,
                             const nlohmann::ordered_json& kept,
                             const nlohmann::ordered_json::json_pointer& at,
                             std::vector<nlohmann::ordered_json::json_pointer>& misfits);
};

}  // namespace engine
