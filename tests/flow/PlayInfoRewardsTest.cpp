/*
 * Checks how Rewards rolls gems, keys and heroes from a chance and a range. The fixture sets up a
 * profile and a fixed random seed, so the statistical tests draw the same numbers on every run.
 * Hero draws also need installed hero sets; a double supplies them and answers ownership from that
 * profile, so adding a hero to the profile removes it from later draws. GetResult joins the
 * separate rolls into one result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "flow/Rewards.h"
#include "profile/ProfileFixture.h"

using Oro::Rewards;

namespace {

class PlayInfoRewardsTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    Oro::Profile::Initialize();
    engine::Random::InitState(20240611);
  }

  // Sets: 0 bought with gems (3 heroes), 1 from chests (2), 2 from chests (9); owned as the
  // profile says.
  struct HeroesDouble : Rewards::IHeroes {
    // A hero id is the set's index times 9 plus the place in the set: set 1 holds 9 and 10, set 2
    // holds 18 to 26. The expected ids in the tests depend on these sizes.
    std::vector<Rewards::HeroSet> HeroSets() const override {
      return {{false, 3}, {true, 2}, {true, 9}};
    }
    bool OwnsHero(int id) const override { return Oro::Profile::HasHero(id); }
  };
  static void InstallHeroSets() { Rewards::Heroes::Install(std::make_shared<HeroesDouble>()); }

  template <class Draw>
  static std::vector<int> Draws(int count, const Draw& draw) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(draw());
    return values;
  }

  static int Count(const std::vector<int>& values, const std::function<bool(int)>& test) {
    return static_cast<int>(std::count_if(values.begin(), values.end(), test));
  }
};

TEST_F(PlayInfoRewardsTest, GetRandomPaysWithItsChanceInsideTheInclusiveRange) {
  const auto never = Draws(1000, [] { return Rewards::GetRandom({0, 5, 9}); });
  EXPECT_EQ(Count(never, [](int value) { return value != 0; }), 0);

  const auto always = Draws(1000, [] { return Rewards::GetRandom({100, 5, 9}); });
  EXPECT_EQ(Count(always, [](int value) { return value < 5 || value > 9; }), 0);
  EXPECT_EQ(std::set<int>(always.begin(), always.end()), (std::set<int>{5, 6, 7, 8, 9}));

  // 30% of 10000 draws is 3000, with a standard deviation of about 46, so the margin of 200
  // tolerates chance but not a wrong percentage.
  const auto half = Draws(10000, [] { return Rewards::GetRandom({30, 1, 1}); });
  EXPECT_NEAR(Count(half, [](int value) { return value == 1; }), 3000, 200);

  // A maximum below the minimum yields the minimum. An inclusive end at INT_MAX leaves no room for
  // adding one to it.
  EXPECT_EQ(Rewards::GetRandom({100, 4, 2}), 4);
  EXPECT_EQ(Rewards::GetRandom({100, INT_MAX, INT_MAX}), INT_MAX);
}

TEST_F(PlayInfoRewardsTest, GetHeroPicksAMissingChestHeroWithOneMorePercentThanItsChance) {
  EXPECT_EQ(Rewards::GetHero({100, 0, 0}), 0);
  EXPECT_TRUE(Logged("[Rewards] No heroes are installed; chests give no hero"));
  InstallHeroSets();
  Oro::Profile::AddHero(9);
  Oro::Profile::AddHero(20);

  const auto heroes = Draws(2000, [] { return Rewards::GetHero({100, 0, 0}); });
  // Hero 9 is owned, so set 1 offers just 10; set 2 offers 18 to 26 without 20. Set 0 is bought
  // with gems, so its ids must not turn up.
  std::set<int> expected{10};
  for (int id = 18; id <= 26; ++id) {
    if (id != 20) expected.insert(id);
  }
  EXPECT_EQ(std::set<int>(heroes.begin(), heroes.end()), expected);

  // A chance of 0 still acts as 1%: about 200 heroes in 20000 draws.
  const auto rare = Draws(20000, [] { return Rewards::GetHero({0, 0, 0}); });
  EXPECT_NEAR(Count(rare, [](int id) { return id != 0; }), 200, 60);

  for (int id : expected) Oro::Profile::AddHero(id);
  const auto none = Draws(200, [] { return Rewards::GetHero({100, 0, 0}); });
  EXPECT_EQ(Count(none, [](int id) { return id != 0; }), 0);
}

TEST_F(PlayInfoRewardsTest, GetResultAddsTheFoodGemsOfAValidIndexOnly) {
  Oro::Model::Reward model;
  model.foodGems = {20, 30, 40};
  model.chanceGems = {100, 10, 10};
  model.chanceKeys = {100, 2, 2};
  // The roll gives 10 gems. Index 0 adds 20 and index 2 adds 40, while -1 and 3 lie outside the
  // three entries and add nothing.
  const std::pair<int, int> cases[] = {{-1, 10}, {0, 30}, {2, 50}, {3, 10}};
  for (const auto& [foodIndex, gems] : cases) {
    const auto result = Rewards::GetResult(model, foodIndex);
    EXPECT_EQ(result.gems, gems) << foodIndex;
    EXPECT_EQ(result.keys, 2) << foodIndex;
    EXPECT_EQ(result.hero, 0) << foodIndex;
  }
  model.foodGems.clear();
  EXPECT_EQ(Rewards::GetResult(model, 0).gems, 10);
}

TEST_F(PlayInfoRewardsTest, ARewardExistsWithGemsOrAHeroButNotWithKeysAlone) {
  // The fields are gems, keys and hero. The extra parentheses keep the macro from splitting its
  // argument at the commas.
  EXPECT_FALSE((Rewards::Result{0, 3, 0}.exist()));
  EXPECT_TRUE((Rewards::Result{1, 0, 0}.exist()));
  EXPECT_TRUE((Rewards::Result{0, 0, 7}.exist()));
  EXPECT_FALSE(Rewards::Result{}.exist());
}

TEST_F(PlayInfoRewardsTest, TheSameSeedRollsTheSameRewards) {
  InstallHeroSets();
  Oro::Model::Reward model;
  model.chanceGems = {60, 1, 500};
  model.chanceKeys = {40, 1, 3};
  model.chanceHero = {30, 0, 0};
  const auto roll = [&model] {
    std::vector<int> values;
    for (int i = 0; i < 50; ++i) {
      const auto result = Rewards::GetResult(model, 0);
      values.insert(values.end(), {result.gems, result.keys, result.hero});
    }
    return values;
  };
  engine::Random::InitState(7);
  const auto first = roll();
  engine::Random::InitState(7);
  EXPECT_EQ(roll(), first);
  engine::Random::InitState(8);
  EXPECT_NE(roll(), first);
}

}  // namespace
