/*
 * Joins the app version and the framework's device id into two labelled lines.
 */
#include "config/ConsoleInfo.h"

#include "engine/platform/Application.h"

namespace Infrastructure {

std::string ConsoleInfo::DisplayInfo() const {
  return "Ver: " + engine::Application::version() + "\nId: " + Brevon::Console::DisplayDeviceID();
}

}  // namespace Infrastructure
