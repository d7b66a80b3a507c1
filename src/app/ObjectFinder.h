#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DriverArguments;

namespace engine {
class Component;
}

// Finds the scene's objects for the driver by path, name, component type or text, and names
// them by small ids that it hands out in the order objects are first reported, so that the
// same script gives the same ids. An id stays valid while its object lives.
class ObjectFinder {
 public:
  // Criteria of a search; every one given must hold.
  struct Query {
    std::string path;
    std::string name;
    std::string component;
    std::string text;
  };

  // "Canvas/State_Main/TapToPlay": names from the root down.
  static std::string PathOf(const engine::GameObject& object);
  // The first object in tree order at a path from the roots, or null.
  static engine::GameObject* AtPath(std::string_view path);
  // The component of a registered type name ("Button") on the object, or null.
  static engine::Component* ComponentOf(const engine::GameObject& object, std::string_view type);
  // The object's rectangle in screen pixels, origin top left: [x, y, width, height]; null
  // for an object outside the UI.
  static nlohmann::ordered_json ScreenRect(engine::GameObject& object);

  // Matching objects, active or not, in tree order.
  std::vector<engine::GameObject*> Find(const Query& query) const;
  // {"id", "path", "name", "active", "interactable", "rect"}.
  nlohmann::ordered_json Describe(engine::GameObject& object);
  // The object a command names by "id" or "path"; throws DriverError when there is none.
  engine::GameObject& Target(const DriverArguments& arguments) const;
  int IdOf(engine::GameObject& object);

 private:
  static bool Matches(const engine::GameObject& object, const Query& query);

  std::vector<engine::Ref<engine::GameObject>> objects_;
  std::unordered_map<std::uint64_t, int> idsByInstance_;
};
