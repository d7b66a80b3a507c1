#include "engine/core/JsonUtility.h"

#include <fmt/format.h>

namespace engine {

nlohmann::ordered_json JsonUtility::ParseObject(std::string_view text) {
  nlohmann::ordered_json json;
  try {
    json = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::parse_error& error) {
    throw JsonError(fmt::format("malformed JSON: {}", error.what()));
  }
  if (!json.is_object()) {
    throw JsonError(fmt::format("expected a JSON object, got {}", json.type_name()));
  }
  return json;
}

}  // namespace engine
