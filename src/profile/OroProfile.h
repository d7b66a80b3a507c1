#pragma once

#include "profile/Profile.h"
#include "profile/ProfileModel.h"

namespace Oro {

// The game's view of the player profile: the fields of ProfileModel, the clamped level and key
// balance and the starting preset of the first session. Every Infrastructure::Profile
// operation is reachable through it.
class Profile : public Infrastructure::Profile {
 public:
  static constexpr int kMaxKeys = 3;
  // The highest level, as the command line's --run-level takes it.
  static constexpr int kMaxLevel = 9999;

  // Start-up hook: makes ProfileModel the profile's record type.
  static void Initialize();

  static int Hero() { return Data().heroId; }
  static void SetHero(int id) { Data().heroId = id; }
  static int Skill() { return Data().skill; }
  static void SetSkill(int skill) { Data().skill = skill; }
  static int Foods() { return Data().food; }
  static void SetFoods(int food) { Data().food = food; }
  // Stores the level clamped to 1 .. kMaxLevel.
  static void SetLevel(int level);
  static int Keys() { return Infrastructure::Profile::Keys(); }
  // Stores the balance clamped to 0 .. kMaxKeys.
  static void SetKeys(int keys);
  static bool DidCheckInstagram() { return Data().didCheckInstagram; }
  static void SetDidCheckInstagram(bool checked) { Data().didCheckInstagram = checked; }
  // True when food is a multiple of 4 (0 included): the next level is the bonus level.
  static bool IsFoodFull() { return Data().food % 4 == 0; }
  static bool HasHero(int id);
  static void AddHero(int id);

  // On the first session only: level and sessions 1, the preset's gems, food and hero.
  static void StartFirstSession();

  int MyTest() const { return Data().mytest; }

 private:
  // The live record, fetched anew on every use.
  static ProfileModel& Data();
};

}  // namespace Oro
