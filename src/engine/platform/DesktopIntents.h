#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/IIntents.h"

namespace engine {

// A desktop has no store app: views that name an app fail; addresses are logged and handed,
// as one argument, to the desktop's opener (xdg-open) when one is on the PATH and the intents
// may use it (a run with nobody at the screen only logs). A sent text is logged by its title
// and size, as taken.
class DesktopIntents : public IIntents {
 public:
  explicit DesktopIntents(bool useOpener = true) : useOpener_(useOpener) {}

  bool View(const std::string& packageName, const std::string& uri) override;
  bool OpenURL(const std::string& url) override;
  bool Send(const std::string& title, const std::string& text) override;

  // The opener found on the PATH, if any.
  static std::optional<std::filesystem::path> Opener();

 private:
  bool useOpener_;
};

}  // namespace engine
