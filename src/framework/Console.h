#pragma once

#include <functional>
#include <string>

namespace Brevon {

// The in-app developer console that the debug mode switches on. Until its screen exists it is
// a switch and the information it would show.
class Console {
 public:
  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Gives the information line ("Ver: ...\nId: ...") when set.
  static inline std::function<std::string()> OnDisplayInfo;

  // Core::DeviceId in groups of four characters separated by blanks.
  static std::string DisplayDeviceID();
  static std::string DisplayDeviceID(const std::string& deviceId);

 private:
  static inline bool enabled_ = false;
};

}  // namespace Brevon
