#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"

namespace engine {

// Component types that prefabs may name, each with a factory and its field reader and writer.
class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::shared_ptr<Component>()> create;
    std::function<void(Component&, const nlohmann::ordered_json&, FieldReadContext&)> readFields;
    std::function<void(Component&, nlohmann::ordered_json&)> writeFields;
  };

  template <class T>
  static bool Register(std::string name) {
    Entry entry;
    entry.name = name;
    entry.create = [] { return std::make_shared<T>(); };
    entry.readFields = [](Component& component, const nlohmann::ordered_json& fields,
                          FieldReadContext& context) {
      if constexpr (requires(T & typed, FieldReader & reader) { typed.Fields(reader); }) {
        FieldReader reader(fields, context);
        static_cast<T&>(component).Fields(reader);
      }
    };
    entry.writeFields = [](Component& component, nlohmann::ordered_json& fields) {
      if constexpr (requires(T & typed, FieldWriter & writer) { typed.Fields(writer); }) {
        FieldWriter writer(fields);
        static_cast<T&>(component).Fields(writer);
      }
    };
    byType()[typeid(T)] = name;
    entries()[std::move(name)] = std::move(entry);
    return true;
  }

  // The entry for a type name, or null when no such type is registered.
  static const Entry* Find(std::string_view name);
  // The entry of a component's own type, or null when its type is not registered.
  static const Entry* FindFor(const Component& component);

 private:
  static std::map<std::string, Entry, std::less<>>& entries();
  static std::map<std::type_index, std::string>& byType();
};

}  // namespace engine

#define ORO_REGISTER_CONCAT2(a, b) a##b
#define ORO_REGISTER_CONCAT(a, b) ORO_REGISTER_CONCAT2(a, b)
// Lets prefabs create the component type by its name: REGISTER_COMPONENT(State_Main).
// A namespaced type is registered by its unqualified name:
// REGISTER_COMPONENT_AS(Infrastructure::Loader, "Loader").
#define REGISTER_COMPONENT_AS(type, name)                                                     \
  static const bool ORO_REGISTER_CONCAT(componentRegistered_, __COUNTER__) [[maybe_unused]] = \
      ::engine::ComponentRegistry::Register<type>(name)
#define REGISTER_COMPONENT(type) REGISTER_COMPONENT_AS(type, #type)
