#include "engine/assets/ComponentRegistry.h"

namespace engine {

std::map<std::string, ComponentRegistry::Entry, std::less<>>& ComponentRegistry::entries() {
  static std::map<std::string, Entry, std::less<>> entries;
  return entries;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
  auto found = entries().find(name);
  return found == entries().end() ? nullptr : &found->second;
}

}  // namespace engine
