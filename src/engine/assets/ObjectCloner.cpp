/*
 * Clones a live object tree by writing it as prefab JSON and instantiating that JSON. One cloner
 * serves both halves: as ReferenceWriter it turns objects into path texts, and as
 * ReferenceResolver it turns the texts for objects outside the tree back into those objects. Texts
 * for objects inside the tree are index paths, which the instantiator resolves against the copy.
 */
#include "engine/assets/ObjectCloner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

template <class T>
nlohmann::ordered_json Json(const T& value) {
  nlohmann::ordered_json json;
  FieldCodec<T>::Write(json, value);
  return json;
}

}  // namespace

GameObject* ObjectCloner::Clone(GameObject& original, Transform* parent) {
  ObjectCloner cloner(original);
  // The previous writer is kept and put back, so a clone begun while another writer is current
  // leaves that one in place. The cloner is current just for the writing step.
  const ReferenceWriter* previous = current_;
  current_ = &cloner;
  auto prefab = Prefab::FromJson(cloner.WriteNode(original), "clone of " + original.name());
  current_ = previous;
  // The cloner is passed on as the outside resolver because the "@" keys in the JSON have a
  // meaning only in its own outside_ map.
  return PrefabInstantiator::Instantiate(*prefab, parent, &cloner);
}

nlohmann::ordered_json ObjectCloner::WriteNode(GameObject& object) {
  nlohmann::ordered_json node;
  node["name"] = object.name();
  node["active"] = object.activeSelf();
  node["layer"] = object.layer();
  const bool ui = dynamic_cast<const RectTransform*>(object.transform()) != nullptr;
  node[ui ? "rect" : "transform"] = WriteTransform(*object.transform());
  auto& components = node["components"] = nlohmann::ordered_json::array();
  for (const auto& component : object.components()) {
    // The transform is stored under "rect" or "transform" instead, and a destroyed component must
    // not come back to life in the copy.
    if (component.get() == object.transform() || component->destroyed()) continue;
    const ComponentRegistry::Entry* entry = ComponentRegistry::FindFor(*component);
    if (!entry) {
      Log::Warning("Clone of " + object.name() + ": " + TypeNameOf(*component) +
                   " is not registered and is left out");
      continue;
    }
    nlohmann::ordered_json fields;
    fields["type"] = entry->name;
    entry->writeFields(*component, fields);
    components.push_back(std::move(fields));
  }
  auto& children = node["children"] = nlohmann::ordered_json::array();
  Transform* transform = object.transform();
  // Each child is written, in order, because "#~" paths find objects in the copy by child index;
  // leaving one out would shift the indices of those after it.
  for (size_t i = 0; i < transform->childCount(); ++i) {
    children.push_back(WriteNode(*transform->GetChild(i)->gameObject()));
  }
  return node;
}

nlohmann::ordered_json ObjectCloner::WriteTransform(const Transform& transform) {
  nlohmann::ordered_json json;
  const auto* rect = dynamic_cast<const RectTransform*>(&transform);
  // A rectangle's x and y come from its anchored position at the copy's first layout: a laid
  // out x and y copied along would read as a position written directly and win over it.
  glm::vec3 position = transform.localPosition();
  if (rect) position = {0.0f, 0.0f, position.z};
  json["position"] = Json(position);
  json["rotation"] = Json(transform.localEulerAngles());
  json["scale"] = Json(transform.localScale());
  if (rect) {
    json["anchorMin"] = Json(rect->anchorMin);
    json["anchorMax"] = Json(rect->anchorMax);
    json["pivot"] = Json(rect->pivot);
    json["anchoredPosition"] = Json(rect->anchoredPosition);
    json["sizeDelta"] = Json(rect->sizeDelta);
  }
  return json;
}

// Walks up from the object, collecting sibling indices until it meets the root. The third child of
// the root's first child collects 2, then 0, and after the reversal gives "#~0/2"; the root itself
// gives "#~".
std::string ObjectCloner::PathOf(const GameObject& object) const {
  std::vector<int> indices;
  for (const Transform* node = object.transform(); node; node = node->parent()) {
    if (node == root_.transform()) {
      std::reverse(indices.begin(), indices.end());
      return fmt::format("#~{}", fmt::join(indices, "/"));
    }
    indices.push_back(node->GetSiblingIndex());
  }
  // The walk ended without meeting the root, so the object lies outside the tree. It gets a key
  // from its instance id, such as "@57", and is remembered for Find; asking again for the same
  // object gives the same key.
  std::string key = fmt::format("@{}", object.instanceId());
  outside_[key] = const_cast<GameObject*>(&object);
  return key;
}

// Receives the paths that do not begin with "#", and knows just the keys that PathOf has handed
// out during this clone.
GameObject* ObjectCloner::Find(std::string_view path) const {
  auto found = outside_.find(path);
  return found == outside_.end() ? nullptr : found->second.get();
}

}  // namespace engine
