#pragma once

namespace Brevon {

// The on-screen controls' shared state by name, created on first use. Each control keeps the
// entry it drives up to date; readers poll it.
class InputManager {
 public:
  enum class ButtonType {
    Jump = 0,
    Fire = 1,
    Accelerate = 2,
    Boost = 3,
    Break = 4,
    Left = 5,
    Right = 6,
    Horn = 7
  };
  enum class Hand { Left = 0, Right = 1 };

  // A control's pointer state.
  struct Button {
    // Seconds held since the press, as of the last frame end; 0 once released.
    float pressTime = 0;
    // From the press until the release.
    bool isPointerDown = false;
    // From the end of the press's frame until the release.
    bool isPointerHold = false;
    // From the release until the end of that frame.
    bool isPointerUp = false;

    void PointerDown();
    void PointerUp();
    // Called once after every frame's updates by the control that drives the entry.
    void EndFrame(float deltaTime);
  };

  struct Joystick : Button {
    // -1 to 1 on each axis.
    float verticalValue = 0;
    float horizontalValue = 0;
  };

  struct SteeringWheel : Button {
    // Degrees turned by the last drag and since the press, clockwise positive.
    float relativeAngle = 0;
    float totalAngle = 0;
  };

  static SteeringWheel& Steering();
  static Joystick& JoystickLeft();
  static Joystick& JoystickRight();
  static Button& Jump() { return GetButton(ButtonType::Jump); }
  static Button& Fire() { return GetButton(ButtonType::Fire); }
  static Button& Accelerate() { return GetButton(ButtonType::Accelerate); }
  static Button& Boost() { return GetButton(ButtonType::Boost); }
  static Button& Break() { return GetButton(ButtonType::Break); }
  static Button& Left() { return GetButton(ButtonType::Left); }
  static Button& Right() { return GetButton(ButtonType::Right); }
  static Button& Horn() { return GetButton(ButtonType::Horn); }

  // The entry of a button type; an unknown type falls back to Jump.
  static Button& GetButton(ButtonType type);
  // The entry of a joystick hand; an unknown hand falls back to the left one.
  static Joystick& GetJoystick(Hand hand);

 private:
  struct Controls;
  static Controls& controls();
};

}  // namespace Brevon
