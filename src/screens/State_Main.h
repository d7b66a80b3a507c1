#pragma once

#include "flow/GameState.h"

// The home screen, from which the next level starts.
class State_Main : public Brevon::GameState {
 public:
  // Fills PlayInfo for the player's next level: the gem-rush bonus when the food count is a
  // multiple of 4, else a normal level with its keys, reward, combo length and food speed.
  static void ResetLevelModel();
  // The same for level `levelNumber` (a level played directly).
  static void ResetLevelModel(int levelNumber);

  // Prepares the next level, builds it behind the menu and animates the screen's elements in.
  void Start() override;
};
