#pragma once

#include <functional>

// The last guard of a mode's frame loop: an exception out of it is logged with its trace, the
// quit event saves what can be saved (profile, settings, preferences) while the App lives, and
// the process ends with kExitCode instead of vanishing without a line.
class FailSafe {
 public:
  static constexpr int kExitCode = 3;

  // The exit code of body, or kExitCode when it throws.
  static int Run(const std::function<int()>& body);
};
