#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>

union SDL_Event;

namespace engine {

// Turns a window's SDL events into Input injections (primary pointer from mouse button 0 or the
// first finger, in pixels from the lower left; back key; text) and lifecycle calls (minimise
// pauses, restore resumes, close asks the app to quit).
class WindowEvents {
 public:
  enum class Lifecycle { Pause, Resume, Quit };
  // Sees each lifecycle event first; the application gets it only when this answers true.
  using LifecycleFilter = std::function<bool(Lifecycle)>;

  // `points` is the window's size in SDL's window coordinates, `pixels` its drawable size.
  void Handle(const SDL_Event& event, glm::ivec2 points, glm::ivec2 pixels);
  // Whether the window moved to another display since the last call.
  bool TakeDisplayChanged();
  void SetLifecycleFilter(LifecycleFilter filter) { lifecycleFilter_ = std::move(filter); }

 private:
  void HandleWindowEvent(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event, glm::vec2 pixels);
  static void HandleMouse(const SDL_Event& event, glm::ivec2 points, glm::ivec2 pixels);
  void Send(Lifecycle event);

  LifecycleFilter lifecycleFilter_;

  std::optional<std::int64_t> primaryFinger_;
  bool displayChanged_ = false;
};

}  // namespace engine
