/*
 * Sorts a window's SDL events into key, text and pointer calls on Input and pause, resume and quit
 * calls on Application. Handle picks the route by event type, and the lifecycle ones pass through
 * Send, where the filter can stop them. Fingers and the mouse share one pointer, so one finger is
 * followed at a time and the mouse events SDL makes from touches are dropped. A change of display
 * is noted in a flag until the window's owner takes it.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL2/SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {

// Keys without an entry here give no value and Handle drops them; typed characters arrive through
// SDL_TEXTINPUT instead.
std::optional<KeyCode> ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    default:
      return std::nullopt;
  }
}

// Window coordinates (origin at the top left) to the centre of their pixel, origin lower left.
glm::vec2 ToScreen(int x, int y, glm::ivec2 points, glm::ivec2 pixels) {
  // On a 720x1280 window with 1440x2560 pixels the scale is 2, so the point (0, 0) becomes (1,
  // 2559). The minimum of 1 avoids a division by zero for a window without size.
  const glm::vec2 scale = glm::vec2(pixels) / glm::vec2(glm::max(points, glm::ivec2(1)));
  return {(x + 0.5f) * scale.x, pixels.y - (y + 0.5f) * scale.y};
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event, glm::ivec2 points, glm::ivec2 pixels) {
  switch (event.type) {
    case SDL_QUIT:
      Send(Lifecycle::Quit);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Send(Lifecycle::Pause);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Send(Lifecycle::Resume);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto key = ToKeyCode(event.key.keysym.sym);
      // A held key sends repeated key-down events; skipping them leaves one press for one release.
      if (!key || event.key.repeat) break;
      if (event.type == SDL_KEYDOWN) {
        Input::PressKey(*key);
      } else {
        Input::ReleaseKey(*key);
      }
      break;
    }
    case SDL_TEXTINPUT:
      Input::TypeText(event.text.text);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event, pixels);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event, points, pixels);
      break;
    default:
      break;
  }
}

// Reading clears the flag, so several moves between two calls lead to one new reading of the
// display.
bool WindowEvents::TakeDisplayChanged() {
  const bool changed = displayChanged_;
  displayChanged_ = false;
  return changed;
}

void WindowEvents::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      Send(Lifecycle::Pause);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      Send(Lifecycle::Resume);
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      displayChanged_ = true;
      break;
    default:
      break;
  }
}

void WindowEvents::Send(Lifecycle event) {
  // With no filter set, the event goes straight to the application.
  if (lifecycleFilter_ && !lifecycleFilter_(event)) return;
  if (event == Lifecycle::Quit) {
    Application::Quit();
  } else {
    Application::SendPause(event == Lifecycle::Pause);
  }
}

void WindowEvents::HandleFinger(const SDL_Event& event, glm::vec2 pixels) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (event.type == SDL_FINGERDOWN && !primaryFinger_) primaryFinger_ = finger.fingerId;
  // An empty primaryFinger_ differs from every id, so a finger that was already down when the
  // primary one lifted stays ignored until it touches again.
  if (primaryFinger_ != finger.fingerId) return;
  // SDL gives finger positions as fractions from the top left: y = 0.25 on a drawable 1280 pixels
  // high becomes 0.75 * 1280 = 960 from the bottom.
  const glm::vec2 position(finger.x * pixels.x, (1.0f - finger.y) * pixels.y);
  if (event.type == SDL_FINGERDOWN) {
    Input::PointerPress(position);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::PointerMove(position);
  } else {
    Input::PointerRelease(position);
    primaryFinger_.reset();
  }
}

void WindowEvents::HandleMouse(const SDL_Event& event, glm::ivec2 points, glm::ivec2 pixels) {
  // Touches also arrive as mouse events; the finger events already cover them.
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID) {
      Input::PointerMove(ToScreen(event.motion.x, event.motion.y, points, pixels));
    }
    return;
  }
  const SDL_MouseButtonEvent& button = event.button;
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const glm::vec2 position = ToScreen(button.x, button.y, points, pixels);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    Input::PointerPress(position);
  } else {
    Input::PointerRelease(position);
  }
}

}  // namespace engine
