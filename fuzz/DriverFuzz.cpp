// The driver's commands as a booted headless game answers them: the input is the script, one
// JSON command per line. Each input plays at most kFrameBudget frames, then the game quits.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/DesktopServices.h"
#include "app/Driver.h"
#include "app/DriverLog.h"
#include "app/FrameStepper.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"

namespace {

constexpr int kFrameBudget = 240;

// Quits the game once the input has run its frames, so that a long wait ends the input.
class FrameBudget : public engine::Component {
 public:
  void Update() override {
    if (++frames_ >= kFrameBudget) engine::App::Get().Quit();
  }

 private:
  int frames_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    engine::Log::SetEcho(false);
    engine::AudioDevice::UseSilentMixer();
    return std::filesystem::temp_directory_path() / ("oro-fuzz-driver-" + std::to_string(getpid()));
  }();
  std::filesystem::create_directories(folder);
  std::ostream discarded(nullptr);
  DriverLog log(discarded);
  {
    engine::App app;
    engine::Application::SetFolders(folder, folder / "cache");
    if (InstallDesktopServices({}, false) && engine::Launcher::Boot()) {
      auto* budget = engine::GameObject::Create("FrameBudget");
      budget->AddComponent<FrameBudget>();
      app.DontDestroyOnLoad(budget);
      FrameStepper frames(app, nullptr);
      std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
      Driver(frames, log).Run(script, discarded);
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}
