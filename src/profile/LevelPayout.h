#pragma once

namespace Oro {

// What a level run pays into the profile: the start of a gem-rush level, a won level's keys,
// level, food, skill and gems, and the extra gems of a multiplied claim.
class LevelPayout {
 public:
  static constexpr const char* kGemsPlace = "winPopUp";
  static constexpr const char* kGemsItem = "win";

  // Moves the food count past the multiple of 4 when the gem-rush level starts.
  static void StartRun();
  // Rolls the won run's reward into PlayInfo::result().reward and pays it all (the gems too,
  // so that a kill on the win screen loses nothing), then saves the profile.
  static void PayWin();
  // Multiplies the paid reward gems by `multiplier` and pays the difference, then saves; the
  // gems as they now stand.
  static int PayClaim(int multiplier);
};

}  // namespace Oro
