/*
 * Holds two process-wide maps, type name to entry and C++ type to name. A component is looked up
 * through both, so the name is the link between them.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

std::map<std::string, ComponentRegistry::Entry, std::less<>>& ComponentRegistry::entries() {
  // process-wide: component types register once, at static initialisation.
  static std::map<std::string, Entry, std::less<>> entries;
  return entries;
}

std::map<std::type_index, std::string>& ComponentRegistry::byType() {
  // process-wide: registered with the entries.
  static std::map<std::type_index, std::string> names;
  return names;
}

// typeid sees the dynamic type, so a class derived from a registered one is not found unless it is
// registered itself.
const ComponentRegistry::Entry* ComponentRegistry::FindFor(const Component& component) {
  auto found = byType().find(typeid(component));
  return found == byType().end() ? nullptr : Find(found->second);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  auto found = entries().find(name);
  return found == entries().end() ? nullptr : &found->second;
}

}  // namespace engine
