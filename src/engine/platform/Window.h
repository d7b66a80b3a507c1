#pragma once

#include <chrono>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/platform/WindowEvents.h"

struct SDL_Window;

namespace engine {

// The game's SDL2 window with an OpenGL 3.3 core context (high-DPI aware, resizable, vsync when
// the driver offers it). Its events feed Input and the application's lifecycle (WindowEvents);
// it publishes the screen's size in pixels and its density.
class Window {
 public:
  // Portrait, like a phone.
  static constexpr glm::ivec2 kDefaultSize{720, 1280};
  // Dots per inch when the display does not tell (virtual displays such as Xvfb).
  static constexpr float kFallbackDpi = 320.0f;

  // Whether a window larger than the display's usable area shrinks to fit it, keeping its shape.
  enum class Sizing { Exact, FitDisplay };

  // Opens the window, its GL context current; null, with a log line, when there is no display
  // or no OpenGL 3.3 core context.
  static std::unique_ptr<Window> Open(const std::string& title, glm::ivec2 size = kDefaultSize,
                                      Sizing sizing = Sizing::Exact);
  // `size` scaled down, keeping its shape, to fit inside `room` less `margin` on each axis
  // (the window's title bar and frame); as it is when it fits or the room is unknown.
  static glm::ivec2 FitInside(glm::ivec2 size, glm::ivec2 room, glm::ivec2 margin);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles the events that arrived since the last call and publishes the screen size; call it
  // once per frame while an App runs.
  void PollEvents();
  // Shows the frame drawn in the back buffer.
  void SwapBuffers();
  // Sleeps out the rest of the frame's time slot at `framesPerSecond`. Nothing to do for 0 or
  // less, or when vsync already holds the frame rate at or below it.
  void WaitForNextFrame(int framesPerSecond);
  void SetLifecycleFilter(WindowEvents::LifecycleFilter filter) {
    events_.SetLifecycleFilter(std::move(filter));
  }

  // Size in pixels (more than the window size on high-DPI displays).
  glm::ivec2 drawableSize() const;
  bool vsync() const { return vsync_; }

 private:
  Window(SDL_Window* window, void* context);
  void ReadDisplay();

  SDL_Window* window_;
  void* context_;
  bool vsync_ = false;
  int refreshRate_ = 0;
  float dpi_ = kFallbackDpi;
  WindowEvents events_;
  std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace engine
