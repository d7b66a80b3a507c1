#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

class DriverArguments;
class FrameStepper;
class ObjectFinder;

// The driver's finger and keys: presses, moves and releases through the engine's input
// injection, each followed by a frame, so that the event system and the game see them as a
// player's. Points are screen pixels with the origin at the top left.
class DriverInput {
 public:
  DriverInput(FrameStepper& frames, ObjectFinder& finder) : frames_(frames), finder_(finder) {}

  // {"id"|"path"} or {"x", "y"}: press and release at the point; answers "hit".
  nlohmann::ordered_json Tap(const DriverArguments& arguments);
  // {"x", "y", "dx", "dy", "s"}: press, move evenly over s seconds, release; answers "hit".
  nlohmann::ordered_json Drag(const DriverArguments& arguments);
  // {"key": "back"|"escape"|"backspace"|"return"|"left"|"right"}: press and release.
  nlohmann::ordered_json Key(const DriverArguments& arguments);

 private:
  glm::vec2 TapPoint(const DriverArguments& arguments);
  // The point, edges included; an error for a point off the screen or not finite.
  static glm::vec2 OnScreen(const DriverArguments& arguments, double x, double y);
  // Presses at a top-left point and runs the frame; answers what the press hit.
  nlohmann::ordered_json Press(glm::vec2 point);
  void Release(glm::vec2 point);

  FrameStepper& frames_;
  ObjectFinder& finder_;
};
