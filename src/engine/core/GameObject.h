#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// A node of the scene tree: a transform, a list of components and child objects.
class GameObject : public Object {
 public:
  // Creates an object under `parent` (null: at the scene's roots), alive and active at once.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The same with a RectTransform, for UI elements.
  static GameObject* CreateUI(std::string name = "GameObject", Transform* parent = nullptr);
  // An object that is not alive yet: no callbacks run until Awaken (prefab building).
  static std::shared_ptr<GameObject> CreateDormant(std::string name, bool ui);
  // Places a dormant tree under `parent` (null: at the roots); Awaken brings it to life.
  static GameObject* AttachDormant(std::shared_ptr<GameObject> object, Transform* parent) {
    return Attach(std::move(object), parent);
  }

  Transform* transform() const { return transform_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_shared<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !match->destroyed())
        return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()); match && !match->destroyed())
        found.push_back(match);
    }
    return found;
  }
  // Depth first from this object; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer);

  // Calls the receivers of `message` on this object's components.
  void SendMessage(std::string_view message, const std::any& argument = {});
  // The same on this object and every active descendant, in hierarchy order.
  void BroadcastMessage(std::string_view message, const std::any& argument = {});

  // Brings a dormant tree to life: Awake and OnEnable run for its active objects.
  void Awaken();
  bool alive() const { return alive_; }

 private:
  friend class Transform;
  friend class App;

  explicit GameObject(std::string name) : Object(true) { SetName(std::move(name)); }
  static std::shared_ptr<GameObject> Make(std::string name, bool ui);
  static GameObject* Attach(std::shared_ptr<GameObject> object, Transform* parent);

  // Recomputes activeInHierarchy below a change and delivers OnEnable/OnDisable.
  void RefreshActivation(bool parentActive);
  void Activate();
  void Deactivate();
  void RemoveComponent(Component* component);

  template <class Visit>
  bool VisitTree(bool includeInactive, const Visit& visit) const;

  std::vector<std::shared_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool alive_ = false;
  int layer_ = 0;
};

template <class Visit>
bool GameObject::VisitTree(bool includeInactive, const Visit& visit) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  if (visit(*this)) return true;
  for (const auto& child : transform_->children_) {
    if (child->VisitTree(includeInactive, visit)) return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitTree(includeInactive, [&](const GameObject& object) {
    found = object.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitTree(includeInactive, [&](const GameObject& object) {
    for (T* component : object.GetComponents<T>()) found.push_back(component);
    return false;
  });
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* node = transform_; node; node = node->parent()) {
    if (T* found = node->gameObject()->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
