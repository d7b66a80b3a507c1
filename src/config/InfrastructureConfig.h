#pragma once

#include <string_view>

#include "config/InfrastructureModel.h"
#include "config/StaticConfig.h"

namespace Infrastructure {

// Names the infrastructure's configuration asset, Configs/InfrastructureConfig.
struct InfrastructureConfig {};

// The studio infrastructure's configuration: ad places, notifications, the update mode, and
// the debug-mode switch of the developer console.
class Config : public Brevon::StaticConfig<Config, InfrastructureConfig> {
 public:
  static constexpr const char* kDebugModeKey = "FoundationConfigs.DebugMode";

  Model::DynamicModel dynamicModel;

  template <class F>
  void Fields(F& f) {
    StaticConfigBase::Fields(f);
    f("dynamicModel", dynamicModel);
  }

  static Model::DynamicModel& DynamicData() { return Instance().dynamicModel; }
  static Model::AdPlaces& AdPlaces() { return DynamicData().adPlaces; }
  static Model::Notifications& Notifications() { return DynamicData().notifications; }
  static Model::Update& Update() { return DynamicData().update; }

  static bool DebugMode();
  static void SetDebugMode(bool on);

  static void Save();
  // Replaces the dynamic model from JSON text and saves it; short or bad text changes nothing.
  static void Save(std::string_view json);

  void OnInitialize() override;
};

}  // namespace Infrastructure
