/*
 * Opens an SDL window with an OpenGL context and does its per-frame work: taking events, showing
 * the drawn buffer and sleeping to hold a frame rate. Open starts SDL's video subsystem and hands
 * the window and context to the object, whose destructor takes them down in reverse order.
 * ReadDisplay stores the display's density and refresh rate; PollEvents publishes the first and
 * WaitForNextFrame compares against the second. The events go through events_, which also reports
 * a move to another display so that both are read again.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// WebGL 2; the browser's animation frames pace the loop.
constexpr int kGlMinorVersion = 0;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_ES;
constexpr bool kSwapInterval = false;
#else
constexpr int kGlMinorVersion = 3;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE;
constexpr bool kSwapInterval = true;
#endif

// Room left around a window fitted to the display, for its title bar and frame.
constexpr glm::ivec2 kWindowFrame{16, 64};

// SDL reads these attributes while it creates the window and the context, so they have to be set
// before SDL_CreateWindow.
void SetContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// The size to open at: `size`, or fitted into the first display's usable area.
glm::ivec2 SizeToOpen(glm::ivec2 size, Window::Sizing sizing) {
  SDL_Rect usable;
  // No window exists yet to ask about, so display 0 stands in; when its usable area is unknown the
  // size stays as asked.
  if (sizing == Window::Sizing::Exact || SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const glm::ivec2 fitted = Window::FitInside(size, {usable.w, usable.h}, kWindowFrame);
  if (fitted != size) {
    Log::Info("The window is " + std::to_string(fitted.x) + "x" + std::to_string(fitted.y) +
              " to fit the display");
  }
  return fitted;
}

}  // namespace

glm::ivec2 Window::FitInside(glm::ivec2 size, glm::ivec2 room, glm::ivec2 margin) {
  const glm::ivec2 space = room - margin;
  if (glm::any(glm::lessThanEqual(space, glm::ivec2(0))) ||
      glm::all(glm::lessThanEqual(size, space))) {
    return size;
  }
  const glm::vec2 ratio = glm::vec2(space) / glm::vec2(size);
  // The tighter axis scales both: 720x1280 in a room of 1920x1024 less 16x64 has 1904x960 to fill,
  // the ratios are about 2.64 and 0.75, and the result is 540x960.
  const float scale = std::min(ratio.x, ratio.y);
  // Rounding down keeps the result inside the space, and the minimum of 1 keeps a very thin shape
  // from losing an axis.
  return glm::max(glm::ivec2(glm::floor(glm::vec2(size) * scale)), glm::ivec2(1));
}

std::unique_ptr<Window> Window::Open(const std::string& title, glm::ivec2 size, Sizing sizing) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("No window: SDL video does not start: ") + SDL_GetError());
    return nullptr;
  }
  SetContextAttributes();
  size = SizeToOpen(size, sizing);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    // The error text is read before the clean-up calls, which could replace it.
    Log::Error(std::string("No window with an OpenGL 3.3 core context: ") + SDL_GetError());
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window, void* context)
    : window_(window), context_(context), nextFrame_(std::chrono::steady_clock::now()) {
  // The interval applies to the current context, which SDL_GL_CreateContext has just set. Where
  // kSwapInterval is false the driver is not asked and vsync counts as present.
  vsync_ = !kSwapInterval || SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) Log::Info("No vsync on this display; the frame rate is paced by sleeping");
  ReadDisplay();
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ReadDisplay() {
  const int display = SDL_GetWindowDisplayIndex(window_);
  float dpi = 0.0f;
  dpi_ = SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : kFallbackDpi;
  SDL_DisplayMode mode;
  refreshRate_ = SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size(0);
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::PollEvents() {
  glm::ivec2 points(0);
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const glm::ivec2 pixels = drawableSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) events_.Handle(event, points, pixels);
  if (events_.TakeDisplayChanged()) ReadDisplay();
  // Read again after the events, as one of them may have resized the window; the earlier sizes
  // served to scale the pointer positions.
  const glm::ivec2 size = drawableSize();
  Input::SetScreen(size.x, size.y, dpi_);
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(window_);
}

void Window::WaitForNextFrame(int framesPerSecond) {
  using Clock = std::chrono::steady_clock;
  if (framesPerSecond <= 0 || (vsync_ && refreshRate_ > 0 && framesPerSecond >= refreshRate_)) {
    nextFrame_ = Clock::now();
    return;
  }
  // Slots follow one another from the last deadline, not from now, so small oversleeps do not add
  // up: at 50 frames per second the deadlines lie 20 ms apart.
  nextFrame_ += std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
  const auto now = Clock::now();
  if (nextFrame_ < now) {
    // Behind schedule: start a fresh slot instead of rushing to catch up.
    nextFrame_ = now;
  } else {
    std::this_thread::sleep_until(nextFrame_);
  }
}

}  // namespace engine
