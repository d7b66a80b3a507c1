#pragma once

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/GameState.h"
#include "flow/PlayInfo.h"

// The home screen: prepares the next level behind the menu and starts it; the playing state
// runs it and presents its end.
class State_Main : public Brevon::GameState {
 public:
  static constexpr const char* kQuitQuestion = "Quit the game?";

  // The play control, bound to StartGame.
  engine::Ref<engine::Button> play;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> herosButton;
  engine::Ref<engine::Button> levelsButton;

  template <class F>
  void Fields(F& f) {
    f("play", play);
    f("settingsButton", settingsButton);
    f("herosButton", herosButton);
    f("levelsButton", levelsButton);
  }

  // Forwarders to the level preparation (Oro::NextLevel).
  static void ResetLevelModel();
  static void ResetLevelModel(int levelNumber);

  void Awake() override;
  // Prepares the next level, builds it behind the menu, plays music and animates in.
  void Start() override;
  // Starts the prepared level: opens the playing state.
  void StartGame();
  // Asks whether to quit.
  void Back() override;

 private:
  // Opens popup T over the home screen while it is open (not while it closes).
  template <class T>
  void Open();
};
