#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DriverInput.h"
#include "app/FrameStepper.h"
#include "app/ObjectFinder.h"

class DriverArguments;

// The driver's commands by name. Each answers the fields of its answer besides "ok", or
// throws DriverError; commands that run frames answer "frame" and "time" as well.
class DriverCommands {
 public:
  // More frames than one command may run (about 4.6 hours of game time).
  static constexpr int kMaxFrames = 1'000'000;

  explicit DriverCommands(FrameStepper& frames);

  nlohmann::ordered_json Run(const DriverArguments& arguments);
  // After "quit", or when the game asked to quit: no command runs any more.
  bool finished() const;

 private:
  using Command = nlohmann::ordered_json (DriverCommands::*)(const DriverArguments&);

  nlohmann::ordered_json Frames(const DriverArguments& arguments);
  nlohmann::ordered_json Seconds(const DriverArguments& arguments);
  nlohmann::ordered_json Find(const DriverArguments& arguments);
  nlohmann::ordered_json Tap(const DriverArguments& arguments);
  nlohmann::ordered_json Drag(const DriverArguments& arguments);
  nlohmann::ordered_json Key(const DriverArguments& arguments);
  nlohmann::ordered_json Wait(const DriverArguments& arguments);
  nlohmann::ordered_json Get(const DriverArguments& arguments);
  nlohmann::ordered_json Set(const DriverArguments& arguments);
  nlohmann::ordered_json Screens(const DriverArguments& arguments);
  nlohmann::ordered_json Profile(const DriverArguments& arguments);
  nlohmann::ordered_json Play(const DriverArguments& arguments);
  nlohmann::ordered_json Pause(const DriverArguments& arguments);
  nlohmann::ordered_json Resume(const DriverArguments& arguments);
  nlohmann::ordered_json Quit(const DriverArguments& arguments);
  nlohmann::ordered_json Screenshot(const DriverArguments& arguments);
  nlohmann::ordered_json TimeScale(const DriverArguments& arguments);
  nlohmann::ordered_json Ad(const DriverArguments& arguments);
  nlohmann::ordered_json Advert(const DriverArguments& arguments);
  nlohmann::ordered_json Console(const DriverArguments& arguments);
  nlohmann::ordered_json Open(const DriverArguments& arguments);
  // The device clock: {"advance": S} moves it by S seconds, {"set": T} sets it; answers "now".
  nlohmann::ordered_json Clock(const DriverArguments& arguments);

  // The component a get or set names on its object.
  engine::Component& TargetComponent(const DriverArguments& arguments) const;
  // Runs frames until the game quits or `done` holds before a frame; the frames run.
  template <class Done>
  int StepUntil(int maxFrames, const Done& done);
  static nlohmann::ordered_json WithClock(nlohmann::ordered_json answer);
  std::string CommandNames() const;

  FrameStepper& frames_;
  // The outcome of the last advert the driver asked for: "pending", "rewarded" or "not rewarded".
  std::shared_ptr<std::string> advertOutcome_ = std::make_shared<std::string>("none");
  ObjectFinder finder_;
  DriverInput input_;
  std::map<std::string, Command, std::less<>> commands_;
  bool quit_ = false;
};
