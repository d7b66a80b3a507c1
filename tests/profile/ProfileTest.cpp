/*
 * Exercises the profile's operations in a running process: currency changes, the key-value store,
 * the stored format, saving, resetting and typed access to the record. An analytics double is
 * installed before each test body, so a balance change can be compared with the report it sends.
 * The currency rules run as a table, where each row sets an opening balance, makes one change and
 * checks both results. Tests that need the game's own record type call Oro::Profile::Initialize
 * first; otherwise the profile holds its base record.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SerializerDouble.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveWriter.h"
#include "profile/ProfileFixture.h"
#include "services/AnalyticsDouble.h"

using Infrastructure::Profile;

namespace {

class ProfileTest : public ProfileFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the double is installed into the app that the test will use.
    ProfileFixture::SetUp();
    Infrastructure::Analytics::Initialize(analytics);
  }

  // Shared with the analytics front end, so a test can read the recorded calls or make the service
  // throw while it is in use.
  std::shared_ptr<AnalyticsDouble> analytics = std::make_shared<AnalyticsDouble>();
};

enum class Currency { Gems, Coins, Keys };

// One change to one currency; for an earn row, result stays true because earning returns nothing.
struct BalanceCase {
  const char* name;
  Currency currency;
  int balance;
  bool earn;  // else spend
  int value;
  bool result;
  int balanceAfter;
  const char* report;  // empty: nothing reported
};

class ProfileBalanceTest : public ProfileTest, public ::testing::WithParamInterface<BalanceCase> {
 protected:
  static int Balance(Currency currency) {
    switch (currency) {
      case Currency::Gems:
        return Profile::Gems();
      case Currency::Coins:
        return Profile::Coins();
      case Currency::Keys:
        return Profile::Keys();
    }
    // Reached just for a value outside the enumeration; no row expects a balance of -1.
    return -1;
  }
  // Returning the void call leaves the switch in each case without a break.
  static void Earn(Currency currency, int value) {
    switch (currency) {
      case Currency::Gems:
        return Profile::EarnGems(value, "shop", "pack");
      case Currency::Coins:
        return Profile::EarnCoins(value, "shop", "pack");
      case Currency::Keys:
        return Profile::EarnKeys(value, "shop", "pack");
    }
  }
  // Passes on the profile's answer: true when the amount was taken, false when the spend was
  // refused.
  static bool Spend(Currency currency, int value) {
    switch (currency) {
      case Currency::Gems:
        return Profile::SpendGems(value, "shop", "hero");
      case Currency::Coins:
        return Profile::SpendCoins(value, "shop", "hero");
      case Currency::Keys:
        return Profile::SpendKeys(value, "shop", "hero");
    }
    return false;
  }
};

TEST_P(ProfileBalanceTest, ChangesTheBalanceAndReportsIt) {
  const BalanceCase& row = GetParam();
  // The opening balance is itself earned, so its report is cleared before the change under test. A
  // row that opens at 0 earns nothing here.
  Earn(row.currency, row.balance);
  analytics->calls.clear();
  bool result = true;
  if (row.earn) {
    Earn(row.currency, row.value);
  } else {
    result = Spend(row.currency, row.value);
  }
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(Balance(row.currency), row.balanceAfter);
  const std::string report = row.report;
  // Compares the whole list, so an extra or repeated report fails as well as a missing one.
  EXPECT_EQ(analytics->calls,
            report.empty() ? std::vector<std::string>{} : std::vector<std::string>{report});
}

// Zero is treated differently on the two sides: earning 0 is silent, while spending 0 succeeds and
// is reported. Negative amounts do nothing either way, so a spend of -5 cannot raise a balance of
// 5. The report joins place and item, "shop" and "pack" giving shop_pack, and a spend reports the
// amount taken: 500 less 300 leaves 200 and reports 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileBalanceTest,
    ::testing::Values(
        BalanceCase{"EarnGems", Currency::Gems, 4, true, 6, true, 10, "earn shop_pack gems 6"},
        BalanceCase{"EarnCoins", Currency::Coins, 0, true, 3, true, 3, "earn shop_pack coins 3"},
        BalanceCase{"EarnKeys", Currency::Keys, 1, true, 1, true, 2, "earn shop_pack keys 1"},
        BalanceCase{"EarnZeroChangesNothing", Currency::Gems, 4, true, 0, true, 4, ""},
        BalanceCase{"EarnNegativeChangesNothing", Currency::Coins, 4, true, -3, true, 4, ""},
        BalanceCase{"SpendMoreThanBalance", Currency::Keys, 2, false, 3, false, 2, ""},
        BalanceCase{"SpendWholeBalance", Currency::Keys, 3, false, 3, true, 0,
                    "spend shop_hero keys 3"},
        BalanceCase{"SpendGems", Currency::Gems, 500, false, 300, true, 200,
                    "spend shop_hero gems 300"},
        BalanceCase{"SpendZeroStillReports", Currency::Coins, 0, false, 0, true, 0,
                    "spend shop_hero coins 0"},
        BalanceCase{"SpendNegativeIsRefused", Currency::Gems, 5, false, -5, false, 5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, EarningAtAnAdPlaceReportsThePlaceName) {
  // A copy, so the rewards changed below do not alter the shared configuration.
  auto place = Infrastructure::Config::AdPlaces().shopResource;
  place.reward = 25;
  Profile::EarnGems(place);
  place.reward = 2;
  Profile::EarnKeys(place);
  // A place without a reward leaves the balance alone and sends no report, hence two calls rather
  // than three.
  place.reward = 0;
  Profile::EarnCoins(place);
  EXPECT_EQ(Profile::Gems(), 25);
  EXPECT_EQ(Profile::Keys(), 2);
  EXPECT_EQ(Profile::Coins(), 0);
  EXPECT_EQ(analytics->calls, (std::vector<std::string>{"earn ad_shop_resource gems 25",
                                                        "earn ad_shop_resource keys 2"}));
}

TEST_F(ProfileTest, AThrowingAnalyticsServiceIsLoggedAndTheBalanceStillChanges) {
  ExpectError("analytics service failure");
  analytics->throws = true;

  // The player's balance must not depend on the reporting: 8 gems arrive and 3 leave although both
  // reports throw.
  Profile::EarnGems(8, "level", "end");
  EXPECT_EQ(Profile::Gems(), 8);
  EXPECT_TRUE(Profile::SpendGems(3, "shop", "hero"));
  EXPECT_EQ(Profile::Gems(), 5);
  // One logged exception for the earn and one for the spend.
  EXPECT_EQ(LoggedAt(engine::LogLevel::Exception), 2u);
  EXPECT_TRUE(Logged("analytics service failure"));
}

TEST_F(ProfileTest, KeyValueStoreKeepsOneEntryPerKeyAndFallsBackToDefaults) {
  Profile::SetString("name", "first");
  Profile::SetString("name", "second");
  Profile::SetString("Name", "other case");
  // Three writes leave two entries, because the second "name" replaces the first while "Name" is a
  // key of its own.
  EXPECT_EQ(Profile::data().values.size(), 2u);
  EXPECT_EQ(Profile::GetString("name", "none"), "second");
  EXPECT_EQ(Profile::GetString("absent", "none"), "none");

  Profile::SetInt("count", -42);
  Profile::SetFloat("ratio", 0.125f);
  Profile::SetString("text", "12abc");
  Profile::SetString("empty", "");
  EXPECT_EQ(Profile::GetInt("count", 7), -42);
  EXPECT_FLOAT_EQ(Profile::GetFloat("ratio", 1.0f), 0.125f);
  // A number is read only if the whole text is one: "12abc" gives the default 7, not 12, and so do
  // empty text and an absent key.
  for (const char* key : {"absent", "text", "empty", "name"}) {
    EXPECT_EQ(Profile::GetInt(key, 7), 7) << key;
    EXPECT_FLOAT_EQ(Profile::GetFloat(key, 1.5f), 1.5f) << key;
  }
}

// These names are the format of records already stored, so a member renamed in code, even to mend
// its spelling, would no longer find its old value.
TEST_F(ProfileTest, StoredMembersKeepTheirNamesAndOrder) {
  // Installs the game's record, so its own members are listed along with the base ones.
  Oro::Profile::Initialize();
  std::vector<std::string> names;
  const auto json = Profile::data().ToJsonObject();
  for (const auto& member : json.items()) names.push_back(member.key());
  EXPECT_EQ(names, (std::vector<std::string>{"sessions",
                                             "level",
                                             "score",
                                             "highScore",
                                             "campainLevel",
                                             "campainScore",
                                             "campainHighScore",
                                             "challengeLevel",
                                             "challengeScore",
                                             "challengeHighScore",
                                             "gems",
                                             "coins",
                                             "keys",
                                             "instagram",
                                             "items",
                                             "values",
                                             "mytest",
                                             "heroId",
                                             "skill",
                                             "food",
                                             "heros",
                                             "didCheckInstagram"}));
  // A counter is stored as an object with three parts, not as a plain number.
  const auto& level = json["level"];
  EXPECT_EQ(level.size(), 3u);
  EXPECT_TRUE(level.contains("k") && level.contains("v") && level.contains("c"));
}

TEST_F(ProfileTest, SaveWritesLocallyAndHandsTheSameRecordToTheCloud) {
  Oro::Profile::Initialize();
  auto serializer = std::make_shared<SerializerDouble>();
  // The cloud turns the save down, which must not keep the local one from succeeding.
  serializer->saveAnswer = false;
  Profile::SetSerializer(serializer);
  Profile::EarnCoins(9, "test", "save");
  Profile::Save();
  engine::SaveWriter::Flush();
  EXPECT_TRUE(Logged("[Profile] Saving player profile..."));
  EXPECT_TRUE(Logged("[Profile] Saved player profile in serializer:False"));
  // The local result comes last, once the flush has let the write finish.
  EXPECT_EQ(logs.back().message, "[Profile] Saved player profile");

  Oro::ProfileModel local;
  ASSERT_TRUE(Brevon::PlayerPrefsEx::GetObject(Profile::kStoreKey, local));
  EXPECT_EQ(local.coins, 9);
  ASSERT_EQ(serializer->saved.size(), 1u);
  // The record read back from disk gives the very text the cloud received, so the two copies
  // cannot differ in content or member order.
  EXPECT_EQ(serializer->saved.front(), local.ToJsonObject().dump());
}

TEST_F(ProfileTest, ResetQuitsWipesStoredDataAndSavesAFreshRecord) {
  Oro::Profile::Initialize();
  Profile::EarnGems(40, "test", "reset");
  Profile::Save();
  // Neither this key nor the stray file belongs to the profile; they show that the reset clears
  // everything stored, not just its own record.
  engine::PlayerPrefs::SetInt("Some.Key", 3);
  const auto stray = engine::Application::persistentDataPath() / "stray.txt";
  std::ofstream(stray) << "x";

  Profile::Reset();
  EXPECT_TRUE(app->quitRequested());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Some.Key"));
  EXPECT_FALSE(std::filesystem::exists(stray));
  EXPECT_EQ(Profile::Gems(), 0);
  // The fresh record is still of the game's type, so code that asks for it goes on working after a
  // reset.
  EXPECT_NE(Profile::GetData<Oro::ProfileModel>(), nullptr);
  Oro::ProfileModel stored;
  // A record with 0 gems must be on disk; having none at all would fail here.
  ASSERT_TRUE(Brevon::PlayerPrefsEx::GetObject(Profile::kStoreKey, stored));
  EXPECT_EQ(stored.gems, 0);
}

// The answer depends on the record installed at that moment: the base one until Initialize swaps
// in the game's, so callers must expect null before then.
TEST_F(ProfileTest, GetDataIsNullForAnotherRecordType) {
  EXPECT_NE(Profile::GetData<Profile::Database>(), nullptr);
  EXPECT_EQ(Profile::GetData<Oro::ProfileModel>(), nullptr);
  Oro::Profile::Initialize();
  EXPECT_TRUE(Logged("[Profile] Set data type to ProfileModel"));
  EXPECT_NE(Profile::GetData<Oro::ProfileModel>(), nullptr);
}

}  // namespace
