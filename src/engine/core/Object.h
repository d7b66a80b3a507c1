#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Visibility and persistence flags of an object in the scene tree.
enum class HideFlags : std::uint8_t {
  None = 0,
  HideInHierarchy = 1,
  DontSave = 2,
  HideAndDontSave = 3,
};

// Base of everything that lives in the scene or the asset catalogue. Always owned by a
// std::shared_ptr so that weak handles (Ref) can tell when it is gone.
class Object : public std::enable_shared_from_this<Object> {
 public:
  // Scene objects (game objects and components) pass true: they count as live until freed.
  explicit Object(bool sceneObject = false);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Unique per process, increasing in creation order.
  std::uint64_t instanceId() const { return instanceId_; }

  // True once the object has been destroyed; handles read null from then on.
  bool destroyed() const { return destroyed_; }

  HideFlags hideFlags = HideFlags::None;

  // Game objects and components not freed yet, in the whole process; assets do not count.
  static std::size_t liveSceneObjects();

 protected:
  friend class App;
  void MarkDestroyed() { destroyed_ = true; }

 private:
  std::string name_;
  std::uint64_t instanceId_;
  bool destroyed_ = false;
  bool sceneObject_;
};

}  // namespace engine
