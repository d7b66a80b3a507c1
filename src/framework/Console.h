#pragma once

#include <functional>
#include <string>

#include "engine/core/AppModule.h"

namespace Brevon {

// The in-app developer console that the debug mode switches on. Until its screen exists it is
// a switch and the information it would show.
class Console {
 public:
  static bool Enabled() { return state().enabled; }
  static void SetEnabled(bool enabled) { state().enabled = enabled; }

  // Gives the information line ("Ver: ...\nId: ...") when set.
  static std::function<std::string()>& OnDisplayInfo() { return state().OnDisplayInfo; }

  // Core::DeviceId in groups of four characters separated by blanks.
  static std::string DisplayDeviceID();
  static std::string DisplayDeviceID(const std::string& deviceId);

 private:
  struct State : engine::AppModule {
    std::function<std::string()> OnDisplayInfo;
    bool enabled = false;
  };
  static State& state();
};

}  // namespace Brevon
