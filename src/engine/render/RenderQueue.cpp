/*
 * Looks up the queue's lists in the current App on each call.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/App.h"

namespace engine {

RenderQueue::State& RenderQueue::state() {
  return App::Get().Module<State>();
}

}  // namespace engine
