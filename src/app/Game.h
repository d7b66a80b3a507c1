#pragma once

#include "engine/core/AppModule.h"
#include "engine/core/Ref.h"
#include "flow/GameManager.h"

namespace Brevon {

// The game's bootstrap: the scene's screen manager, which opens the main state once the
// start-up pipeline has completed.
class Game : public GameManager {
 public:
  // The scene's Game, or a new object "Game" carrying one when the scene has none.
  static Game* Instance();

  void Awake() override;

 private:
  static void OnLoadCompleted();

  struct State : engine::AppModule {
    engine::Ref<Game> instance;
  };
  static State& state();
};

}  // namespace Brevon
