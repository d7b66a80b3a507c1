#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "app/DriverCommands.h"
#include "app/DriverLog.h"
#include "app/FrameStepper.h"

// `oro --driver`: reads one JSON command per line and writes one JSON answer per line,
// {"ok": true, ...} or {"ok": false, "error": "..."}. The log goes to `errors`; a command
// with "log": true gets the lines logged while it ran in its answer as "log".
class Driver {
 public:
  static constexpr std::size_t kMaxLineBytes = 1 << 20;

  // The App must have booted; the window and advert provider of `frames` may be null. The
  // log is made before the boot, so that no line of it reaches the answers.
  Driver(FrameStepper& frames, DriverLog& log) : log_(log), commands_(frames) {}

  // Answers the lines of `in` until its end or "quit", then sends the application's pause
  // and quit events, as a phone does when the game is closed.
  void Run(std::istream& in, std::ostream& out);
  // The answer to one line, without its end.
  std::string Answer(std::string_view line);
  bool finished() const { return commands_.finished(); }

 private:
  nlohmann::ordered_json Execute(std::string_view line);
  // A command that acts on the game besides input and frames goes into the run's recording.
  static void Record(const nlohmann::ordered_json& command);

  DriverLog& log_;
  DriverCommands commands_;
};
