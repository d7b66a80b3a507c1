#pragma once

#include <optional>

#include "config/OroModel.h"
#include "engine/core/AppModule.h"
#include "flow/Rewards.h"

namespace Oro {

// The chests' rules: board chests opened with keys, the keys an advert grants, and single
// chests that pay a given model. The board draws from this run's copy of the configured chest
// model, so its changed hero chance never reaches the configuration or its saved form.
class Chests {
 public:
  static constexpr const char* kTotalOpenedKey = "UiChestItem.TotalOpened";
  static constexpr int kBoardSize = 9;
  static constexpr int kAdvertKeys = 3;
  // The board chest ever opened that always tries to give a hero, and its hero triple.
  static constexpr int kHeroChestNumber = 2;
  static constexpr glm::ivec3 kHeroChestChance{100, 9, 18};
  // The hero chance of board chests after the first one of a run.
  static constexpr int kLaterHeroChance = 50;

  static int TotalOpened();
  // Spends a key and pays a board chest; none without keys.
  static std::optional<Rewards::Result> OpenBoardChest();
  static void GrantAdvertKeys();
  // Pays a single chest of `model` at `place` and saves.
  static Rewards::Result PayChest(const Model::Reward& model, const char* place);
  // This run's board model.
  static Model::Reward& BoardModel();

 private:
  static void Pay(const Rewards::Result& result, const char* place);
  struct State : engine::AppModule {
    std::optional<Model::Reward> boardModel;
  };
  static State& state();
};

}  // namespace Oro
