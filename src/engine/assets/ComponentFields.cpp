/*
 * Gets and sets single fields of a live component by name, as JSON. Both directions go through the
 * reader and writer registered for the component's type: the writer dumps the declared fields into
 * an object and one member is picked from it. A write is judged by reading the field before and
 * after, since the reader itself returns no result.
 */
#include "engine/assets/ComponentFields.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {

// Reading a single field also takes this path, so its cost grows with the number of fields the
// component declares.
std::optional<nlohmann::ordered_json> AllFields(Component& component) {
  const ComponentRegistry::Entry* entry = ComponentRegistry::FindFor(component);
  if (!entry) return std::nullopt;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  entry->writeFields(component, fields);
  return fields;
}

// Numbers compare at float precision: a float field reads back 0.1 as 0.10000000149.
bool SameValue(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b) {
  if (a.is_number() && b.is_number()) return a.get<float>() == b.get<float>();
  return a == b;
}

}  // namespace

std::optional<nlohmann::ordered_json> ComponentFields::Get(Component& component,
                                                           std::string_view field) {
  auto fields = AllFields(component);
  if (!fields) return std::nullopt;
  const auto found = fields->find(field);
  if (found == fields->end()) return std::nullopt;
  return std::move(*found);
}

ComponentFields::SetResult ComponentFields::Set(Component& component, std::string_view field,
                                                const nlohmann::ordered_json& value) {
  const ComponentRegistry::Entry* entry = ComponentRegistry::FindFor(component);
  if (!entry) return SetResult::NotRegistered;
  // The earlier value shows whether the field exists, and later whether the write changed it.
  const auto before = Get(component, field);
  if (!before) return SetResult::UnknownField;
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  fields[std::string(field)] = value;
  bool misfit = false;
  FieldReadContext context;
  context.onMisfit = [&misfit](const std::string&, const std::string&) { misfit = true; };
  entry->readFields(component, fields, context);
  const auto after = Get(component, field);
  // A changed field counts as fitted even if it was rounded on the way in. An unchanged one fits
  // only if it already held the value: writing 5 over 5 is Done, while a reference left as it was
  // is DidNotFit.
  const bool fitted = !misfit && (*after != *before || SameValue(*after, value));
  return fitted ? SetResult::Done : SetResult::DidNotFit;
}

std::vector<std::string> ComponentFields::Names(Component& component) {
  std::vector<std::string> names;
  if (const auto fields = AllFields(component)) {
    for (const auto& [name, value] : fields->items()) names.push_back(name);
  }
  return names;
}

}  // namespace engine
