#pragma once

#include <string>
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

// Names the objects that fields refer to while a live tree is written out (cloning); reference
// fields write null when no writer is active.
class ReferenceWriter {
 public:
  virtual ~ReferenceWriter() = default;
  virtual std::string PathOf(const GameObject& object) const = 0;

  static const ReferenceWriter* Current() { return current_; }

 protected:
  // process-wide: one per thread, the writer of the save under way on this thread, if any.
  static inline thread_local const ReferenceWriter* current_ = nullptr;
};

}  // namespace engine
