/*
 * Checks the game's own part of the player profile: limits on keys and level, food, owned heroes,
 * the first-session preset and the decoding of stored records. Oro::Profile works on the live
 * record that Infrastructure::Profile holds, so many tests write through one and read through the
 * other. The game fields exist only if Oro::Profile::Initialize ran before the record was made,
 * which is why SetUp calls it and the last test leaves it out.
 */
#include <gtest/gtest.h>

#include "framework/Console.h"
#include "profile/ProfileFixture.h"
#include "services/AnalyticsDouble.h"

namespace {

class OroProfileTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    Oro::Profile::Initialize();
  }
};

TEST_F(OroProfileTest, KeyBalanceIsClampedToZeroToThree) {
  const std::pair<int, int> cases[] = {{5, 3}, {-2, 0}, {2, 2}, {3, 3}, {0, 0}};
  for (const auto& [written, stored] : cases) {
    Oro::Profile::SetKeys(written);
    EXPECT_EQ(Oro::Profile::Keys(), stored) << written;
    // The limit applies to the stored value, not just to what the game's getter shows.
    EXPECT_EQ(Infrastructure::Profile::Keys(), stored) << written;
  }
}

TEST_F(OroProfileTest, TheConsoleSetsOnlyALevelTheCommandLineTakes) {
  struct Case {
    const char* line;
    int level;
  };
  Infrastructure::Profile::SetLevel(4);
  // The three refused levels must leave the 4 from before, so the accepted one comes last. 9999 is
  // the highest level allowed.
  for (const Case& c : {Case{"set level 2147483647", 4}, Case{"set level 10000", 4},
                        Case{"set level 0", 4}, Case{"set level 9999", 9999}}) {
    Brevon::Console::RunCommand(c.line);
    EXPECT_EQ(Infrastructure::Profile::Level(), c.level) << c.line;
  }
  EXPECT_TRUE(Logged("[Profile] level must be from 1 to 9999, not 2147483647"));
}

TEST_F(OroProfileTest, FoodIsFullOnMultiplesOfFour) {
  // Negative counts follow the same rule: -4 divides evenly by four and -3 does not.
  const std::pair<int, bool> cases[] = {{0, true},  {4, true},  {8, true},  {-4, true}, {1, false},
                                        {2, false}, {3, false}, {5, false}, {-3, false}};
  for (const auto& [food, full] : cases) {
    Oro::Profile::SetFoods(food);
    EXPECT_EQ(Oro::Profile::IsFoodFull(), full) << food;
  }
}

TEST_F(OroProfileTest, HeroesAreOwnedOnce) {
  EXPECT_FALSE(Oro::Profile::HasHero(3));
  Oro::Profile::AddHero(3);
  Oro::Profile::AddHero(3);
  Oro::Profile::AddHero(1);
  EXPECT_TRUE(Oro::Profile::HasHero(3));
  // The second 3 is ignored, and the list keeps the order of adding, not of number.
  EXPECT_EQ(Infrastructure::Profile::GetData<Oro::ProfileModel>()->heros, (std::vector<int>{3, 1}));
}

TEST_F(OroProfileTest, PresetAppliesOnTheFirstSessionOnly) {
  auto analytics = std::make_shared<AnalyticsDouble>();
  Infrastructure::Analytics::Initialize(analytics);
  Oro::Config::ProfilePreset() = {.heroId = 5, .foodId = 3, .themeId = 1, .gems = 45};

  // In a second session the call must change nothing: the gems stay 0 and the food keeps its
  // default of 1.
  Infrastructure::Profile::SetSessions(2);
  Oro::Profile::StartFirstSession();
  EXPECT_EQ(Infrastructure::Profile::Gems(), 0);
  EXPECT_EQ(Oro::Profile::Foods(), 1);
  EXPECT_FALSE(Oro::Profile::HasHero(5));

  Infrastructure::Profile::SetSessions(1);
  // A level other than 1 shows that the preset starts the record over, while the session count
  // stays 1.
  Infrastructure::Profile::SetLevel(7);
  Oro::Profile::StartFirstSession();
  EXPECT_EQ(Infrastructure::Profile::Level(), 1);
  EXPECT_EQ(Infrastructure::Profile::Sessions(), 1);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 45);
  EXPECT_EQ(Oro::Profile::Foods(), 3);
  EXPECT_EQ(Oro::Profile::Hero(), 5);
  EXPECT_EQ(Infrastructure::Profile::GetData<Oro::ProfileModel>()->heros, std::vector<int>{5});
  // A single entry also proves that the call in session 2 reported nothing.
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"earn FirstSession_preset gems 45"});
}

TEST_F(OroProfileTest, StoredBaseRecordDecodesAsProfileModelWithItsDefaults) {
  // A plain base record has none of the game's fields, so they must come from the defaults of
  // ProfileModel while the stored gems survive. The launch counts a session, so 4 becomes 5.
  Infrastructure::Profile::Database base;
  base.sessions = 4;
  base.gems = 12;
  Brevon::PlayerPrefsEx::SetObject(Infrastructure::Profile::kStoreKey, base);
  Launch();
  Step(10);
  const auto* model = Infrastructure::Profile::GetData<Oro::ProfileModel>();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->sessions, 5);
  EXPECT_EQ(model->gems, 12);
  EXPECT_EQ(model->mytest, 1);
  EXPECT_EQ(Oro::Profile().MyTest(), 1);
  EXPECT_EQ(model->food, 1);
  EXPECT_EQ(model->heroId, 0);
  EXPECT_EQ(model->skill, 0);
  EXPECT_TRUE(model->heros.empty());
  EXPECT_FALSE(model->didCheckInstagram);
}

TEST_F(OroProfileTest, WithoutTheGameRecordTypeTheGameFieldsLogAndReadAsDefaults) {
  // No Oro::Profile::Initialize follows this restart, so the live record lacks the game fields.
  // SetHero logs an error and stores nothing, and the getter falls back to 0.
  RestartApp();
  ExpectError("[Profile] The live record is not a ProfileModel");
  Oro::Profile::SetHero(6);

  EXPECT_EQ(Oro::Profile::Hero(), 0);
  EXPECT_TRUE(Logged("[Profile] The live record is not a ProfileModel"));
}

}  // namespace
