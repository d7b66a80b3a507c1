/*
 * Walks the live object trees to answer the driver's searches and describes what it finds as JSON.
 * Find collects matches, Describe reports one object and gives it an id through IdOf, and Target
 * turns that id, or a path, back into the object for a later command. The ids rest on two
 * containers that grow together: a list of references indexed by id less one, and a map from
 * instance id to id.
 */
#include "app/ObjectFinder.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "app/DriverArguments.h"
#include "app/DriverError.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace {

// Visits the tree below and including `object` in tree order until `visit` returns true.
template <class Visit>
bool VisitTree(GameObject& object, const Visit& visit) {
  // The object comes before its children, and a true from any depth stops the whole walk.
  if (visit(object)) return true;
  const engine::Transform* transform = object.transform();
  for (size_t i = 0; i < transform->childCount(); ++i) {
    if (VisitTree(*transform->GetChild(i)->gameObject(), visit)) return true;
  }
  return false;
}

// Hundredths of a pixel are as exact as the layout gets.
double Pixels(float value) {
  // 12.3456 becomes 12.35; widening to double first keeps float noise out of the printed number.
  return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

bool Interactable(const GameObject& object) {
  // A control's own answer wins; other objects take the state inherited from canvas groups.
  if (const auto* control = object.GetComponent<engine::Selectable>()) {
    return control->IsInteractable();
  }
  return engine::CanvasGroup::Inherited(object.transform()).interactable;
}

}  // namespace

std::string ObjectFinder::PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* node = object.transform()->parent(); node; node = node->parent()) {
    path = node->gameObject()->name() + "/" + path;
  }
  return path;
}

// "Canvas/Main/Play" splits into the root name Canvas and the rest Main/Play. Roots may share a
// name, so the search goes on until one of them holds the rest.
GameObject* ObjectFinder::AtPath(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (const auto& root : engine::App::Get().roots()) {
    if (root->destroyed() || root->name() != rootName) continue;
    if (engine::Transform* found = root->transform()->Find(rest)) return found->gameObject();
  }
  return nullptr;
}

engine::Component* ObjectFinder::ComponentOf(const GameObject& object, std::string_view type) {
  for (const auto& component : object.components()) {
    if (component->destroyed()) continue;
    // Compares the exact registered name; a component without a registry entry never matches.
    const auto* entry = engine::ComponentRegistry::FindFor(*component);
    if (entry && entry->name == type) return component.get();
  }
  return nullptr;
}

nlohmann::ordered_json ObjectFinder::ScreenRect(GameObject& object) {
  auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
  if (!rect) return nullptr;
  // Lower left and upper right, screen pixels from the lower left.
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are opposite; taking the minimum and maximum keeps the size from going
  // negative when the object is mirrored.
  const glm::vec2 low = glm::min(glm::vec2(corners[0]), glm::vec2(corners[2]));
  const glm::vec2 high = glm::max(glm::vec2(corners[0]), glm::vec2(corners[2]));
  // Flips y to the top left origin: on a screen 1080 pixels high, an upper edge at 1000 gives 80.
  const float top = static_cast<float>(engine::Input::screenHeight()) - high.y;
  return {Pixels(low.x), Pixels(top), Pixels(high.x - low.x), Pixels(high.y - low.y)};
}

bool ObjectFinder::Matches(const GameObject& object, const Query& query) {
  if (!query.name.empty() && object.name() != query.name) return false;
  if (!query.component.empty() && !ComponentOf(object, query.component)) return false;
  if (!query.text.empty()) {
    const auto* text = object.GetComponent<engine::Text>();
    if (!text || text->text != query.text) return false;
  }
  return true;
}

std::vector<GameObject*> ObjectFinder::Find(const Query& query) const {
  std::vector<GameObject*> found;
  // A path yields at most one object, and the other criteria still filter it.
  if (!query.path.empty()) {
    GameObject* object = AtPath(query.path);
    if (object && Matches(*object, query)) found.push_back(object);
    return found;
  }
  for (const auto& root : engine::App::Get().roots()) {
    if (root->destroyed()) continue;
    VisitTree(*root, [&](GameObject& object) {
      if (Matches(object, query)) found.push_back(&object);
      return false;
    });
  }
  return found;
}

nlohmann::ordered_json ObjectFinder::Describe(GameObject& object) {
  nlohmann::ordered_json description;
  description["id"] = IdOf(object);
  description["path"] = PathOf(object);
  description["name"] = object.name();
  description["active"] = object.activeInHierarchy();
  description["interactable"] = Interactable(object);
  description["rect"] = ScreenRect(object);
  return description;
}

// The id wins when both are given. Id 3 is objects_[2]; an id outside 1 to the list's size, or one
// whose reference has gone null, throws.
GameObject& ObjectFinder::Target(const DriverArguments& arguments) const {
  if (arguments.Has("id")) {
    const int id = arguments.Count("id", std::numeric_limits<int>::max());
    GameObject* object =
        id >= 1 && id <= static_cast<int>(objects_.size()) ? objects_[id - 1].get() : nullptr;
    if (!object) {
      throw DriverError(fmt::format("{}: no object has id {} (destroyed, or never found)",
                                    arguments.command(), id));
    }
    return *object;
  }
  if (!arguments.Has("path")) {
    throw DriverError(arguments.command() + R"(: name the object by "id" or "path")");
  }
  const std::string path = arguments.String("path");
  GameObject* object = AtPath(path);
  if (!object) throw DriverError(fmt::format("{}: no object at \"{}\"", arguments.command(), path));
  return *object;
}

int ObjectFinder::IdOf(GameObject& object) {
  // With four objects known, a new one gets id 5 and lands at index 4, while a known one keeps its
  // id. Entries are not removed, so no id is handed out twice.
  const auto [entry, added] =
      idsByInstance_.try_emplace(object.instanceId(), static_cast<int>(objects_.size()) + 1);
  if (added) objects_.emplace_back(&object);
  return entry->second;
}
