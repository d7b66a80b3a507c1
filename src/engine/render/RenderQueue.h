#pragma once

#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine {

// What the UI hands to the renderer each frame: the canvases' draw lists, drawn after the 3D
// scene in ascending sorting order. The renderer empties it after drawing.
class RenderQueue {
 public:
  static void SubmitUi(const UiDrawList* list) { uiLists_.push_back(list); }
  static const std::vector<const UiDrawList*>& uiLists() { return uiLists_; }
  static void Clear() { uiLists_.clear(); }

 private:
  // process-wide: scratch of the frame being drawn, emptied by the render after every frame.
  static inline std::vector<const UiDrawList*> uiLists_;
};

}  // namespace engine
