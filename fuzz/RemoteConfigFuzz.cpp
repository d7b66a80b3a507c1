// Remote configuration payloads as the desktop SDK takes them, then read over the current
// models, as the ad places, the notification plan and the game's dynamic model take them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/DynamicModelText.h"
#include "config/InfrastructureModel.h"
#include "config/OroModel.h"
#include "engine/core/Log.h"
#include "services/desktop/DesktopRemoteConfig.h"
#include "services/desktop/DesktopSdkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet [[maybe_unused]] = [] {
    engine::Log::SetEcho(false);
    return true;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const OrvelNimbra::Desktop::DesktopSdkSettings settings;
  OrvelNimbra::Desktop::DesktopRemoteConfig remote(settings);
  remote.Take("fuzz", std::string(text));
  remote.Get("adplaces", "");
  try {
    Brevon::ReadKeepingMisfits(text, Infrastructure::Model::AdPlaces{}, "fuzz");
    Brevon::ReadKeepingMisfits(text, Infrastructure::Model::Notifications{}, "fuzz");
    Brevon::ReadKeepingMisfits(text, Oro::Model::DynamicModel{}, "fuzz");
  } catch (const engine::JsonError&) {
  }
  return 0;
}
