#pragma once

#include <string>

namespace engine {

// Facts about the device the game runs on.
class SystemInfo {
 public:
  // A stable identifier of this device for this app: a digest of the machine's id, never the
  // raw id; tests may set their own.
  static const std::string& deviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string identifier);

 private:
  // process-wide: the device's, read once (tests set their own).
  static inline std::string deviceId_;
};

}  // namespace engine
