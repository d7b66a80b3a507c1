#pragma once

#include <vector>

#include "engine/core/AppModule.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// What the UI hands to the renderer each frame: the canvases' draw lists, drawn after the 3D
// scene in ascending sorting order. The renderer empties it after drawing; each App has its
// own, so a list queued in one never reaches the next.
class RenderQueue {
 public:
  static void SubmitUi(const UiDrawList* list) { state().uiLists.push_back(list); }
  static const std::vector<const UiDrawList*>& uiLists() { return state().uiLists; }
  static void Clear() { state().uiLists.clear(); }

 private:
  struct State : AppModule {
    std::vector<const UiDrawList*> uiLists;
  };
  static State& state();
};

}  // namespace engine
