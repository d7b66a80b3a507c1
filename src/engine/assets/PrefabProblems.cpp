/*
 * Logs a prefab problem only when its key is new to the running App's set of reported keys.
 */
#include "engine/assets/PrefabProblems.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {

PrefabProblems::State& PrefabProblems::state() {
  return App::Get().Module<State>();
}

void PrefabProblems::Report(std::string key, const std::string& line) {
  if (state().reported.insert(std::move(key)).second) Log::Error(line);
}

}  // namespace engine
