#pragma once

namespace Oro {

// Console commands that change the player's profile for testers; each saves it.
class ProfileCommands {
 public:
  // The level the next run plays.
  static void SetLevel(int level);
  static void AddGems(int count);
  static void AddKeys(int count);
};

}  // namespace Oro
