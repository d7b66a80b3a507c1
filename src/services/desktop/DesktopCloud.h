#pragma once

#include <filesystem>
#include <string>

#include "services/desktop/DesktopSdkSettings.h"

namespace OrvelNimbra::Desktop {

// The desktop SDK's games service: sign-in, and saved games as files in a folder that plays
// the cloud (shared by data folders that name the same one).
class DesktopCloud {
 public:
  static constexpr double kAnswerSeconds = 0;

  explicit DesktopCloud(const DesktopSdkSettings& settings) : settings_(settings) {}

  void SignIn() const;
  void Load(const std::string& filename) const;
  void Save(const std::string& filename, const std::string& data) const;

  std::filesystem::path folder() const;

 private:
  static void Answer(const char* message, std::string argument);

  const DesktopSdkSettings& settings_;
};

}  // namespace OrvelNimbra::Desktop
