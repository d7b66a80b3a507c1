/*
 * Looks presets up by id with a linear search and fills in missing ids.
 */
#include "ui/UiShowHideConfig.h"

#include <algorithm>

namespace Brevon {

std::optional<UiShowHideConfig::State> UiShowHideConfig::GetStateById(
    int id, std::optional<State> defaultState) {
  const State* found = FindState(id);
  return found ? std::optional<State>(*found) : defaultState;
}

const UiShowHideConfig::State* UiShowHideConfig::FindState(int id) {
  if (id <= 0) return nullptr;
  const auto& configs = Instance().configs;
  const auto found = std::find_if(configs.begin(), configs.end(),
                                  [id](const State& state) { return state.id == id; });
  // Points into configs, so adding or removing presets can leave it dangling.
  return found != configs.end() ? &*found : nullptr;
}

void UiShowHideConfig::AssignIds() {
  int largest = 0;
  // The largest id is found first so new ones can't clash with ids later in the list: 0, 5, 0
  // becomes 6, 5, 7.
  for (const State& state : configs) largest = std::max(largest, state.id);
  for (State& state : configs) {
    if (state.id <= 0) state.id = ++largest;
  }
}

}  // namespace Brevon
