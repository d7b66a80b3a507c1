#include "engine/core/Task.h"

namespace engine {

std::unordered_set<void*>& TaskFrames::frames() {
  // process-wide: frames come from the process's frame pool; the App ending destroys every
  // one left, so none reaches the next App.
  static std::unordered_set<void*> frames;
  return frames;
}

void TaskFrames::DestroyAll() {
  while (!frames().empty()) {
    auto frame = std::coroutine_handle<>::from_address(*frames().begin());
    // The frame leaves the set before it is destroyed and the loop starts again from begin(), so
    // destroy() may itself change the set.
    frames().erase(frames().begin());
    frame.destroy();
  }
}

Task<> Delay(int milliseconds) {
  co_await Wait::Realtime(milliseconds / 1000.0);
}

Task<> CompletedTask() {
  auto state = std::make_shared<TaskState<Unit>>();
  state->SetResult(Unit{});
  return Task<>(state);
}

Task<> FailedTask(std::exception_ptr error) {
  auto state = std::make_shared<TaskState<Unit>>();
  state->SetException(error);
  return Task<>(state);
}

}  // namespace engine
