/*
 * Changes one field by turning the settings into JSON, replacing the matching value and reading
 * the JSON back; a refused assignment leaves them as they were.
 */
#include "services/desktop/DesktopSdkSettings.h"

#include "engine/core/JsonUtility.h"

namespace OrvelNimbra::Desktop {

std::optional<std::string> DesktopSdkSettings::Apply(const std::string& assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string::npos) return "expected key=value, not \"" + assignment + "\"";
  const std::string key = assignment.substr(0, equals);
  const std::string text = assignment.substr(equals + 1);
  auto fields = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(*this));
  if (!fields.contains(key)) return "unknown setting \"" + key + "\"";
  auto value = nlohmann::ordered_json::parse(text, nullptr, false);
  // A string field keeps the raw text, so cloudDir=123 stays "123". Text that is not JSON also
  // becomes a string, which number and boolean fields refuse below.
  if (value.is_discarded() || fields[key].is_string()) value = text;
  if (value.is_number() != fields[key].is_number() ||
      value.is_boolean() != fields[key].is_boolean()) {
    return "setting \"" + key + "\" does not take \"" + text + "\"";
  }
  fields[key] = value;
  engine::JsonUtility::FromJsonOverwrite(fields.dump(), *this);
  return std::nullopt;
}

}  // namespace OrvelNimbra::Desktop
