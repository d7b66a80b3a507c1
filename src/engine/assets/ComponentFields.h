#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Component;

// One named field of a live component, read as JSON or written from JSON through the Fields
// declaration and the codecs that prefabs use, as registered with the component's type.
class ComponentFields {
 public:
  enum class SetResult { Done, NotRegistered, UnknownField, DidNotFit };

  // The field's value; nullopt when the type is not registered or declares no such field.
  static std::optional<nlohmann::ordered_json> Get(Component& component, std::string_view field);
  // Writes the field. DidNotFit when the value does not fit the field's type (a string for a
  // number, a fraction for an integer, a number past a float's range) or left the field as it
  // was and differs from it (a reference, which needs a prefab to resolve).
  static SetResult Set(Component& component, std::string_view field,
                       const nlohmann::ordered_json& value);
  // The declared field names in order; empty when the type is not registered.
  static std::vector<std::string> Names(Component& component);
};

}  // namespace engine
