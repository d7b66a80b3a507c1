#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/Driver.h"
#include "app/DriverLog.h"
#include "app/FrameStepper.h"

namespace engine {
class App;
}

// What the page's scripts (tests, tools) may read of the running game: the driver's commands
// that run no frames and change nothing (find, get, screens, profile, play), and "hero", the
// hero's state and shape (its visual root's scale). One JSON line in, one answer out; any
// other command is refused.
class PageInspector {
 public:
  explicit PageInspector(engine::App& app);

  std::string Answer(std::string_view line);

 private:
  static std::string HeroAnswer();

  // The driver's log goes nowhere: the page's log is on the console already.
  std::ostream nowhere_{nullptr};
  DriverLog log_;
  FrameStepper frames_;
  Driver driver_;
};
