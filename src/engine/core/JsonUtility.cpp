/*
 * Parses text into a JSON object, turning parse failures into JsonError, and compares given JSON
 * with what was kept of it. CollectMisfits walks both documents together and appends the path of
 * each value that differs.
 */
#include "engine/core/JsonUtility.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/JsonDepth.h"

namespace engine {

namespace {

// Numbers read into floats come back rounded to float precision.
bool SameNumber(double given, double kept) {
  // The tolerance is absolute up to 1 and relative above it: 0.1 stored as a float is off by about
  // 1.5e-9 and passes, while 2.7 kept as 2 is off by 0.7 against 2.7e-6 and fails.
  return std::abs(given - kept) <= 1e-6 * std::max(1.0, std::abs(given));
}

}  // namespace

nlohmann::ordered_json JsonUtility::ParseObject(std::string_view text) {
  if (!JsonDepth::Within(text)) {
    throw JsonError(fmt::format("JSON nested deeper than {} levels", JsonDepth::kLimit));
  }
  nlohmann::ordered_json json;
  try {
    json = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::parse_error& error) {
    // The parser's own messages quote the text it read, which may be a secret.
    throw JsonError(fmt::format("malformed JSON at byte {}", error.byte));
  } catch (const nlohmann::ordered_json::exception&) {
    throw JsonError("malformed JSON: a number out of range");
  }
  if (!json.is_object()) {
    throw JsonError(fmt::format("expected a JSON object, got {}", json.type_name()));
  }
  return json;
}

void JsonUtility::CollectMisfits(const nlohmann::ordered_json& given,
                                 const nlohmann::ordered_json& kept,
                                 const nlohmann::ordered_json::json_pointer& at,
                                 std::vector<nlohmann::ordered_json::json_pointer>& misfits) {
  if (given.is_object() && kept.is_object()) {
    // Names the record does not write are not its members.
    for (const auto& [name, value] : given.items()) {
      if (const auto found = kept.find(name); found != kept.end()) {
        CollectMisfits(value, *found, at / name, misfits);
      }
    }
  } else if (given.is_array() && kept.is_array() && given.size() == kept.size()) {
    for (size_t i = 0; i < given.size(); ++i) CollectMisfits(given[i], kept[i], at / i, misfits);
  } else if (given.is_number() && kept.is_number()) {
    if (!SameNumber(given.get<double>(), kept.get<double>())) misfits.push_back(at);
  } else if (given != kept) {
    // Values of different types and arrays of unequal length end up here and are reported once, as
    // a whole: [1,2] against [1] adds one path, not one per element.
    misfits.push_back(at);
  }
}

}  // namespace engine
