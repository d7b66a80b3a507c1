#pragma once

namespace Oro {

// Prepares the run record for the level the player plays next.
class NextLevel {
 public:
  // Fills PlayInfo for the player's next level: the gem-rush bonus when the food count is a
  // multiple of 4, else a normal level with its keys, reward, combo length and food speed.
  static void Prepare();
  // The same for level `levelNumber` (a level played directly).
  static void Prepare(int levelNumber);
};

}  // namespace Oro
