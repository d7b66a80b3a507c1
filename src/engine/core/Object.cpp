#include "engine/core/Object.h"

namespace engine {

namespace {
// process-wide: cached assets are objects too and outlive Apps; their ids stay unique.
std::uint64_t nextInstanceId = 1;
// process-wide: counts scene objects that outlive their App too (the leak report).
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
