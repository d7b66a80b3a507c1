#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ReferenceResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Copies a live object tree: names, active flags, layers, transforms and every registered
// component with its fields. References into the tree point at the copy's objects; references
// outside it keep pointing at the same objects.
class ObjectCloner : ReferenceWriter, ReferenceResolver {
 public:
  // The copy, under `parent` (null: at the roots) with the source's local placement.
  static GameObject* Clone(GameObject& original, Transform* parent);

 private:
  explicit ObjectCloner(GameObject& root) : root_(root) {}

  nlohmann::ordered_json WriteNode(GameObject& object);
  static nlohmann::ordered_json WriteTransform(const Transform& transform);
  std::string PathOf(const GameObject& object) const override;
  GameObject* Find(std::string_view path) const override;

  GameObject& root_;
  mutable std::map<std::string, Ref<GameObject>, std::less<>> outside_;
};

}  // namespace engine
