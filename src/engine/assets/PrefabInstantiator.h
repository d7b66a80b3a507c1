#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/core/GameObject.h"

namespace engine {

// Builds live object trees from prefabs: objects and components first, then every field with
// its references resolved, then Awake and OnEnable as the tree comes alive under its parent.
class PrefabInstantiator {
 public:
  // The new root object, or null when the prefab is missing or malformed. References that are
  // not "#" paths inside the prefab go to `outside` (cloning live objects).
  static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                                 const ReferenceResolver* outside = nullptr);

 private:
  struct PendingFields {
    Component* component;
    const ComponentRegistry::Entry* entry;
    const nlohmann::ordered_json* fields;
    GameObject* prefabRoot;
    // The prefab file the fields are written in.
    std::string_view file;
  };

  PrefabInstantiator(std::string source, const ReferenceResolver* outside)
      : source_(std::move(source)), file_(source_), outside_(outside) {}

  // A dormant object for `node`; nested prefab instances are expanded in place.
  std::shared_ptr<GameObject> Build(const nlohmann::ordered_json& node, GameObject* prefabRoot,
                                    int depth);
  std::shared_ptr<GameObject> BuildNested(const nlohmann::ordered_json& node,
                                          GameObject* prefabRoot, int depth);
  void AddComponents(GameObject& object, const nlohmann::ordered_json& node,
                     GameObject* prefabRoot);
  void AddChildren(GameObject& object, const nlohmann::ordered_json& node, GameObject* prefabRoot,
                   int depth);
  void ApplyObjectSettings(GameObject& object, const nlohmann::ordered_json& node) const;
  void ReadAllFields();
  // node[key] when it is a string; none when it is absent, and logged when it is not a string.
  std::optional<std::string> TextField(const nlohmann::ordered_json& node, const char* key) const;
  // Logs "Prefab <file>: <problem>" once per game, for the file being built.
  void Problem(const std::string& problem) const;
  // Logs a field that does not fit once per game for its file, component, field and problem.
  void Misfit(const PendingFields& entry, const std::string& member,
              const std::string& problem) const;
  void Misfit(const std::string& field, const GameObject& object, const std::string& problem) const;

  std::string source_;
  // The prefab file whose JSON is being built: source_ or a nested prefab's.
  std::string_view file_;
  const ReferenceResolver* outside_;
  std::vector<PendingFields> pending_;
  // Nested prefabs stay loaded while their JSON is being read.
  std::vector<std::shared_ptr<Prefab>> nested_;
};

// Shortcut for PrefabInstantiator::Instantiate.
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);

}  // namespace engine
