/*
 * Builds scene objects, hangs them in the tree and keeps their activation in step with it.
 * Creation runs Make, Attach, then Awaken; a dormant object stops before Awaken, so its components
 * do not come alive yet. Awaken and SetActive both feed RefreshActivation, which calls Activate or
 * Deactivate, and these recurse through the children. A parent transform owns its child objects,
 * and the App owns the roots.
 */
#include "engine/core/GameObject.h"

#include "engine/core/App.h"
#include "engine/core/RectTransform.h"

namespace engine {

std::shared_ptr<GameObject> GameObject::Make(std::string name, bool ui) {
  std::shared_ptr<GameObject> object(new GameObject(std::move(name)));
  std::shared_ptr<Transform> transform =
      ui ? std::make_shared<RectTransform>() : std::make_shared<Transform>();
  transform->gameObject_ = object.get();
  object->transform_ = transform.get();
  // The transform is owned by this list like any other component; transform_ is a raw shortcut to
  // it, valid as long as the entry stays.
  object->components_.push_back(std::move(transform));
  return object;
}

GameObject* GameObject::Attach(std::shared_ptr<GameObject> object, Transform* parent) {
  // Taken before the moves below empty object.
  GameObject* raw = object.get();
  raw->transform_->parent_ = parent;
  raw->transform_->InvalidateWorld();
  if (parent) {
    parent->children_.push_back(std::move(object));
  } else {
    App::Get().roots_.push_back(std::move(object));
  }
  return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* object = Attach(Make(std::move(name), false), parent);
  object->Awaken();
  return object;
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
  GameObject* object = Attach(Make(std::move(name), true), parent);
  object->Awaken();
  return object;
}

std::shared_ptr<GameObject> GameObject::CreateDormant(std::string name, bool ui) {
  return Make(std::move(name), ui);
}

Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // On an inactive or dormant object the component waits; Activate brings it to life later.
  if (alive_ && activeInHierarchy_) raw->ComeAlive();
  return raw;
}

void GameObject::RemoveComponent(Component* component) {
  auto found = std::find_if(components_.begin(), components_.end(),
                            [component](const auto& held) { return held.get() == component; });
  if (found == components_.end()) return;
  App::Get().Bury(std::move(*found));
  components_.erase(found);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* parent = transform_->parent();
  RefreshActivation(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::Awaken() {
  alive_ = true;
  const Transform* parent = transform_->parent();
  // Children become alive as the activation walks down to them.
  RefreshActivation(parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  transform_->NoteMoved();
}

void GameObject::RefreshActivation(bool parentActive) {
  const bool active = alive_ && activeSelf_ && parentActive && !destroyed();
  // An unchanged flag ends the walk: when a parent goes inactive above a child already switched
  // off, that child and everything below it are left alone.
  if (active == activeInHierarchy_) return;
  // Set before the callbacks run, so one that changes activation again compares against the new
  // state.
  activeInHierarchy_ = active;
  if (active) {
    Activate();
  } else {
    Deactivate();
  }
}

void GameObject::Activate() {
  // Index loops: callbacks may add components or children meanwhile.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    components_[i]->ComeAlive();
  }
  auto& children = transform_->children_;
  for (size_t i = 0; i < children.size() && activeInHierarchy_; ++i) {
    // Set even for a child that is switched off itself, so that a later SetActive(true) can
    // activate it.
    children[i]->alive_ = true;
    children[i]->RefreshActivation(true);
  }
}

// Runs with the flag already false and, unlike Activate, does not recheck it between steps.
void GameObject::Deactivate() {
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->StopAllRoutines();
    components_[i]->Disable();
  }
  auto& children = transform_->children_;
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActivation(false);
}

void GameObject::SendMessage(std::string_view message, const std::any& argument) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].get();
    if (!component->destroyed()) component->ReceiveMessage(message, argument);
  }
}

void GameObject::BroadcastMessage(std::string_view message, const std::any& argument) {
  // Checked at each level, so an inactive child cuts off its whole subtree; SendMessage itself has
  // no such check.
  if (!activeInHierarchy_) return;
  SendMessage(message, argument);
  auto& children = transform_->children_;
  for (size_t i = 0; i < children.size(); ++i) children[i]->BroadcastMessage(message, argument);
}

}  // namespace engine
