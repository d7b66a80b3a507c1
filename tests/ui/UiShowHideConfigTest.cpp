/*
 * Checks the lookup of show and hide presets by id, the numbering of presets that have no id yet,
 * and the preset asset that ships with the game. Only positive ids are usable: zero and below mean
 * that none has been assigned, for the lookup and the numbering alike.
 */
#include "ui/UiShowHideConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "AssetFolder.h"
#include "EngineTest.h"

using Brevon::UiShowHideConfig;

namespace {

using UiShowHideConfigTest = EngineTest;

// Sets name and id and leaves the other fields at their defaults.
UiShowHideConfig::State Named(std::string name, int id = 0) {
  UiShowHideConfig::State state;
  state.name = std::move(name);
  state.id = id;
  return state;
}

TEST_F(UiShowHideConfigTest, FindsTheFirstPresetWithTheIdElseTheDefault) {
  AssetFolder assets;
  assets.Write("Configs/UiShowHideConfig", R"({"configs": [
      {"name": "zero", "id": 0}, {"name": "up", "id": 2, "delay": 0.3,
       "direction": {"x": 0, "y": 1, "z": 0}, "scale": {"x": 0.5, "y": 0.5, "z": 1}, "alpha": 0.2},
      {"name": "again", "id": 2}]})");
  const auto up = UiShowHideConfig::GetStateById(2);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->name, "up");
  EXPECT_FLOAT_EQ(up->delay, 0.3f);
  EXPECT_EQ(up->direction, glm::vec3(0, 1, 0));
  EXPECT_EQ(up->scale, glm::vec3(0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(up->alpha, 0.2f);
  EXPECT_EQ(up->curve, engine::AnimationCurve()) << "the smooth step unless given";

  const auto fallback = Named("fallback");
  // The asset does hold a preset with id 0, yet asking for 0 finds nothing, just like -1 and the
  // absent 7.
  for (int id : {0, -1, 7}) {
    EXPECT_FALSE(UiShowHideConfig::GetStateById(id).has_value()) << id;
    EXPECT_EQ(UiShowHideConfig::GetStateById(id, fallback)->name, "fallback") << id;
  }
}

TEST_F(UiShowHideConfigTest, WithoutTheAssetThereAreNoPresets) {
  AssetFolder assets;
  // The asset folder is left empty, so the lookup logs this error and gives no value instead of
  // failing.
  ExpectError("Configs/UiShowHideConfig is missing");
  EXPECT_FALSE(UiShowHideConfig::GetStateById(1).has_value());

  EXPECT_TRUE(Logged("Configs/UiShowHideConfig is missing"));
}

TEST_F(UiShowHideConfigTest, AssignsTheNextFreeIdsInListOrder) {
  struct Case {
    std::vector<int> before;
    std::vector<int> after;
  };
  // Positive ids stay as they are. In the second case 0 and -2 become 4 and 5: numbering goes on
  // above the 3, and the unused 2 is not filled in. With only negative ids it starts at 1.
  const Case cases[] = {
      {{0, 0, 0}, {1, 2, 3}},
      {{3, 0, -2, 1}, {3, 4, 5, 1}},
      {{-5, -1}, {1, 2}},
      {{1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    UiShowHideConfig config;
    for (int id : c.before) config.configs.push_back(Named("", id));
    config.AssignIds();
    std::vector<int> ids;
    for (const auto& state : config.configs) ids.push_back(state.id);
    EXPECT_EQ(ids, c.after) << testing::PrintToString(c.before);
  }
}

TEST_F(UiShowHideConfigTest, ShippedPresetsHaveUniqueIdsAndNames) {
  const auto& configs = UiShowHideConfig::Instance().configs;
  // Without this check an empty list would pass, as the loop would have nothing to look at.
  ASSERT_GE(configs.size(), 4u);
  std::set<int> ids;
  for (const auto& state : configs) {
    EXPECT_GT(state.id, 0) << state.name;
    EXPECT_FALSE(state.name.empty()) << state.id;
    EXPECT_TRUE(ids.insert(state.id).second) << "duplicate id " << state.id;
    // The curve has to reach 1 at its end, or the element would stop short of its final state.
    EXPECT_NEAR(state.curve.Evaluate(1), 1, 1e-5f) << state.name << " ends in place";
  }
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
}

}  // namespace
