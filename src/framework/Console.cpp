#include "framework/Console.h"

#include "engine/core/App.h"
#include "framework/Core.h"

namespace Brevon {

Console::State& Console::state() {
  return engine::App::Get().Module<State>();
}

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
