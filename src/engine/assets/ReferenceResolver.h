#pragma once

#include <string_view>

namespace engine {

class GameObject;

// Finds the objects that prefab fields refer to by path from the prefab's root ("#Panel/Ok").
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // The object at `path` ("#" is the root itself), or null when there is none.
  virtual GameObject* Find(std::string_view path) const = 0;
};

}  // namespace engine
