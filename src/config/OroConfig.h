#pragma once

#include <string_view>

#include "config/InfrastructureModel.h"
#include "config/OroModel.h"
#include "config/StaticConfig.h"

namespace Oro {

// The game's configuration asset, Configs/Config: the dynamic model (persisted, replaceable
// at run time) and the static model (asset values only).
class Config : public Brevon::StaticConfig<Config> {
 public:
  Model::ServerUrls serverUrls;
  Model::DynamicModel dynamicModel;
  Model::StaticModel staticModel;

  template <class F>
  void Fields(F& f) {
    StaticConfigBase::Fields(f);
    f("serverUrls", serverUrls);
    f("dynamicModel", dynamicModel);
    f("staticModel", staticModel);
  }

  static Model::DynamicModel& DynamicData() { return Instance().dynamicModel; }
  static Model::StaticModel& StaticData() { return Instance().staticModel; }
  static Model::ServerUrls& ServerUrls() { return Instance().serverUrls; }
  static Model::DailyReward& DailyReward() { return DynamicData().dailyReward; }
  static Model::Socials& Socials() { return DynamicData().socials; }
  static Model::Gameplay& Gameplay() { return DynamicData().gameplay; }
  static Model::Shop& Shop() { return DynamicData().shop; }
  static Model::ProfilePreset& ProfilePreset() { return DynamicData().profilePreset; }
  static Model::Rewards& Rewards() { return DynamicData().rewards; }
  static Infrastructure::Model::AdPlaces& AdPlaces();

  static void Save();
  // Replaces the dynamic model from JSON text and saves it; short or bad text changes nothing.
  static void Save(std::string_view json);

  void OnInitialize() override;
};

}  // namespace Oro
