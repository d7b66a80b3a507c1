/*
 * Keeps one set of control entries in an app module, reached by button type or hand. A control
 * reports presses and releases to its entry, then calls EndFrame, which turns a press into a hold
 * and ends the release signal.
 */
#include "framework/InputManager.h"

#include <array>
#include <cstddef>

#include "engine/core/App.h"
#include "engine/core/AppModule.h"

namespace Brevon {

namespace {
// Horn has to stay the last enumerator, or the array would be too short for those after it.
constexpr std::size_t kButtonCount = static_cast<std::size_t>(InputManager::ButtonType::Horn) + 1;
}  // namespace

struct InputManager::Controls : engine::AppModule {
  SteeringWheel steering;
  Joystick joystickLeft;
  Joystick joystickRight;
  std::array<Button, kButtonCount> buttons;
};

void InputManager::Button::PointerDown() {
  isPointerUp = false;
  isPointerDown = true;
}

void InputManager::Button::PointerUp() {
  pressTime = 0;
  isPointerUp = true;
  isPointerDown = false;
  isPointerHold = false;
}

// A press released before its first EndFrame never counts as held, and its pressTime stays 0.
void InputManager::Button::EndFrame(float deltaTime) {
  if (isPointerDown) {
    isPointerHold = true;
    pressTime += deltaTime;
  }
  isPointerUp = false;
}

InputManager::Controls& InputManager::controls() {
  return engine::App::Get().Module<Controls>();
}

InputManager::SteeringWheel& InputManager::Steering() {
  return controls().steering;
}

InputManager::Joystick& InputManager::JoystickLeft() {
  return controls().joystickLeft;
}

InputManager::Joystick& InputManager::JoystickRight() {
  return controls().joystickRight;
}

InputManager::Button& InputManager::GetButton(ButtonType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative type becomes a huge index in the cast, so this one comparison covers both ends.
  return controls().buttons[index < kButtonCount ? index : 0];
}

InputManager::Joystick& InputManager::GetJoystick(Hand hand) {
  return hand == Hand::Right ? JoystickRight() : JoystickLeft();
}

}  // namespace Brevon
