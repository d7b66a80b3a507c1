#include "engine/core/JsonUtility.h"

#include <fmt/format.h>

#include "engine/core/JsonDepth.h"

namespace engine {

nlohmann::ordered_json JsonUtility::ParseObject(std::string_view text) {
  if (!JsonDepth::Within(text)) {
    throw JsonError(fmt::format("JSON nested deeper than {} levels", JsonDepth::kLimit));
  }
  nlohmann::ordered_json json;
  try {
    json = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::parse_error& error) {
    // The parser's own message quotes the text it read, which may be a secret.
    throw JsonError(fmt::format("malformed JSON at byte {}", error.byte));
  }
  if (!json.is_object()) {
    throw JsonError(fmt::format("expected a JSON object, got {}", json.type_name()));
  }
  return json;
}

}  // namespace engine
