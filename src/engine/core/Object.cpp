/*
 * Numbers objects from a process-wide counter that starts at 1, and counts live scene objects by
 * raising a total in the constructor and lowering it in the destructor.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId = 1;
std::size_t liveSceneObjectCount = 0;
}  // namespace

Object::Object(bool sceneObject) : instanceId_(nextInstanceId++), sceneObject_(sceneObject) {
  if (sceneObject_) ++liveSceneObjectCount;
}

Object::~Object() {
  if (sceneObject_) --liveSceneObjectCount;
}

std::size_t Object::liveSceneObjects() {
  return liveSceneObjectCount;
}

}  // namespace engine
