#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/IIntents.h"

namespace engine {

// A desktop has no store app: views that name an app fail; addresses are logged and handed,
// as one argument, to the desktop's opener (xdg-open) when one is on the PATH.
class DesktopIntents : public IIntents {
 public:
  bool View(const std::string& packageName, const std::string& uri) override;
  bool OpenURL(const std::string& url) override;

  // The opener found on the PATH, if any.
  static std::optional<std::filesystem::path> Opener();
};

}  // namespace engine
