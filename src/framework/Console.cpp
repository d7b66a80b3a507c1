#include "framework/Console.h"

#include "framework/Core.h"

namespace Brevon {

std::string Console::DisplayDeviceID() {
  return DisplayDeviceID(Core::DeviceId());
}

std::string Console::DisplayDeviceID(const std::string& deviceId) {
  std::string grouped;
  for (size_t i = 0; i < deviceId.size(); ++i) {
    if (i > 0 && i % 4 == 0) grouped += ' ';
    grouped += deviceId[i];
  }
  return grouped;
}

}  // namespace Brevon
