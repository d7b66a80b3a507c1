/*
 * Loads a scene file as a Prefab and instantiates the entries of its "objects" array in file
 * order.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/assets/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {

bool SceneLoader::Load(std::string_view path) {
  auto scene = Resources::Load<Prefab>(path);
  const auto objects =
      scene ? scene->root().find("objects") : nlohmann::ordered_json::const_iterator();
  if (!scene || objects == scene->root().end() || !objects->is_array()) {
    Log::Error("Scene " + std::string(path) + " is missing or has no object list");
    return false;
  }
  // Clears only after the checks above, so a missing or malformed scene leaves the current one
  // standing.
  App::Get().ClearScene();
  for (const auto& node : *objects) {
    PrefabInstantiator::Instantiate(*Prefab::FromJson(node, std::string(path)));
  }
  return true;
}

}  // namespace engine
