#pragma once

#include <string>

#include "framework/Console.h"

namespace Infrastructure {

// The console's information line: the app's version and the device id.
class ConsoleInfo : public Brevon::Console::IInfo {
 public:
  std::string DisplayInfo() const override;
};

}  // namespace Infrastructure
