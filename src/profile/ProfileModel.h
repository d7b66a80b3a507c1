#pragma once

#include <vector>

#include "profile/ProfileDatabase.h"

namespace Oro {

// The game's profile record: the base record's members, then the selected hero, the skill,
// the food progress, the owned heroes and the social check.
struct ProfileModel : Infrastructure::ProfileDatabase {
  // Stored but read by nothing.
  int mytest = 1;
  int heroId = 0;
  // Scales the food's starting speed by 1 + skill / 1000; may become negative.
  int skill = 0;
  // Foods grabbed over the whole game plus the starting value; a multiple of 4 means a bonus
  // level comes next.
  int food = 1;
  // Owned hero ids in the order gained, without duplicates.
  std::vector<int> heros;
  bool didCheckInstagram = false;

  template <class F>
  void Fields(F& f) {
    ProfileDatabase::Fields(f);
    f("mytest", mytest);
    f("heroId", heroId);
    f("skill", skill);
    f("food", food);
    f("heros", heros);
    f("didCheckInstagram", didCheckInstagram);
  }

  nlohmann::ordered_json ToJsonObject() const override;
  std::optional<std::string> FromJsonObject(const nlohmann::ordered_json& object) override;
};

}  // namespace Oro
