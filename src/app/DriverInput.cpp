/*
 * Turns the driver's tap, drag and key commands into injected engine input. One FrameStepper::Step
 * follows each press, move or release, so the game handles it before the next one is sent.
 * Arguments are checked and points worked out in top-left pixels before anything is pressed; y is
 * flipped only as a point is handed to Input. Press answers what was hit, and Tap and Drag return
 * that answer after the release.
 */
#include "app/DriverInput.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

#include "app/DriverArguments.h"
#include "app/DriverError.h"
#include "app/FrameStepper.h"
#include "app/ObjectFinder.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

using engine::Input;

namespace {

constexpr double kMaxDragSeconds = 600;

// Input's points have their origin at the lower left.
glm::vec2 FromTopLeft(glm::vec2 point) {
  // On a screen 1000 pixels high, a y of 100 from the top becomes 900 from the bottom.
  return {point.x, static_cast<float>(Input::screenHeight()) - point.y};
}

// The object that took the press (its down or click handler), else the one under the
// pointer; null when the press hit no UI.
engine::GameObject* PressTarget() {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return nullptr;
  const engine::PointerEventData& pointer = events->pointer();
  if (engine::GameObject* pressed = pointer.pointerPress.get()) return pressed;
  return pointer.pointerPressRaycast.gameObject.get();
}

}  // namespace

nlohmann::ordered_json DriverInput::Tap(const DriverArguments& arguments) {
  const glm::vec2 point = TapPoint(arguments);
  auto answer = Press(point);
  Release(point);
  return answer;
}

glm::vec2 DriverInput::TapPoint(const DriverArguments& arguments) {
  if (!arguments.Has("id") && !arguments.Has("path")) {
    // Read into a local first because C++ leaves the order of call arguments open; this way x is
    // read before y.
    const double x = arguments.Number("x");
    return OnScreen(arguments, x, arguments.Number("y"));
  }
  engine::GameObject& object = finder_.Target(arguments);
  const auto rect = ObjectFinder::ScreenRect(object);
  if (rect.is_null()) {
    throw DriverError(fmt::format("tap: {} is not a UI element; tap it by \"x\" and \"y\"",
                                  ObjectFinder::PathOf(object)));
  }
  // The rect holds left, top, width and height, so {100, 40, 200, 60} is tapped at its centre,
  // (200, 70).
  return {rect[0].get<float>() + rect[2].get<float>() * 0.5f,
          rect[1].get<float>() + rect[3].get<float>() * 0.5f};
}

nlohmann::ordered_json DriverInput::Drag(const DriverArguments& arguments) {
  const double x = arguments.Number("x");
  const double y = arguments.Number("y");
  const glm::vec2 start = OnScreen(arguments, x, y);
  const double dx = arguments.Number("dx");
  // Checking both ends is enough: the screen is a rectangle, so every point on the straight line
  // between them is on it too.
  const glm::vec2 offset = OnScreen(arguments, x + dx, y + arguments.Number("dy")) - start;
  const double seconds = arguments.Number("s");
  // The negated range test also rejects NaN, which fails both comparisons.
  if (!(seconds >= 0 && seconds <= kMaxDragSeconds)) {
    throw DriverError(fmt::format("drag: \"s\" must be from 0 to {} seconds", kMaxDragSeconds));
  }
  // Half a second gives 30 moves. A drag of 0 seconds still gets one, which carries the pointer to
  // the end and keeps the division below from being by zero.
  const int moves =
      std::max(1, static_cast<int>(std::lround(seconds / FrameStepper::kFrameSeconds)));
  auto answer = Press(start);
  for (int move = 1; move <= moves; ++move) {
    const float progress = static_cast<float>(move) / static_cast<float>(moves);
    Input::PointerMove(FromTopLeft(start + offset * progress));
    frames_.Step();
  }
  // The last move had progress 1, so the pointer is already here when it is released.
  Release(start + offset);
  return answer;
}

nlohmann::ordered_json DriverInput::Key(const DriverArguments& arguments) {
  using engine::KeyCode;
  static constexpr std::array<std::pair<const char*, KeyCode>, 6> kKeys{{
      {"back", KeyCode::Escape},
      {"escape", KeyCode::Escape},
      {"backspace", KeyCode::Backspace},
      {"return", KeyCode::Return},
      {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow},
  }};
  const std::string name = arguments.String("key");
  for (const auto& [keyName, code] : kKeys) {
    if (name != keyName) continue;
    Input::PressKey(code);
    // Without this frame the press and the release would both arrive before the game had run with
    // the key down.
    frames_.Step();
    Input::ReleaseKey(code);
    frames_.Step();
    return nlohmann::ordered_json::object();
  }
  throw DriverError(fmt::format(
      "key: unknown key \"{}\"; keys: back, escape, backspace, return, left, right", name));
}

glm::vec2 DriverInput::OnScreen(const DriverArguments& arguments, double x, double y) {
  const double width = Input::screenWidth();
  const double height = Input::screenHeight();
  if (!(x >= 0 && x <= width && y >= 0 && y <= height)) {
    throw DriverError(fmt::format("{}: the point ({}, {}) is not on the {}x{} screen",
                                  arguments.command(), x, y, width, height));
  }
  return {static_cast<float>(x), static_cast<float>(y)};
}

nlohmann::ordered_json DriverInput::Press(glm::vec2 point) {
  Input::PointerPress(FromTopLeft(point));
  frames_.Step();
  // Read only after the frame, in which the event system handles the press, and before the caller
  // releases.
  engine::GameObject* hit = PressTarget();
  nlohmann::ordered_json answer;
  answer["hit"] = hit ? nlohmann::ordered_json(ObjectFinder::PathOf(*hit)) : nullptr;
  return answer;
}

void DriverInput::Release(glm::vec2 point) {
  Input::PointerRelease(FromTopLeft(point));
  frames_.Step();
}
