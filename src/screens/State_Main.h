#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/GameState.h"

// The home screen, from which the next level starts.
class State_Main : public Brevon::GameState {
 public:
  // The play control.
  engine::Ref<engine::Button> play;

  template <class F>
  void Fields(F& f) {
    f("play", play);
  }

  // Forwarders to the level preparation (Oro::NextLevel).
  static void ResetLevelModel();
  static void ResetLevelModel(int levelNumber);

  void Awake() override;
  // Prepares the next level, builds it behind the menu and animates the screen's elements in.
  void Start() override;

 private:
  void Play();
};
