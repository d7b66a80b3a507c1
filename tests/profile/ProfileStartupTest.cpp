/*
 * Launches the app against a prepared data folder, and in some tests a cloud double, and checks
 * which record the profile ends up with. A test first puts a stored file, a serializer or a preset
 * in place, then calls Start, which runs the launch hooks and steps frames for the loader.
 * Relaunch ends that process, and the next Start works from what it left on disk. Errors a test
 * means to provoke are announced with ExpectError beforehand. The session count ties the steps
 * together: a start adds one to it, and the merge of local and cloud copies compares it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SerializerDouble.h"
#include "app/Game.h"
#include "engine/core/JsonUtility.h"
#include "engine/platform/SaveWriter.h"
#include "flow/GameManager.h"
#include "framework/Core.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileLifecycle.h"
#include "screens/State_Main.h"

using Infrastructure::Profile;

namespace {

// Serializes a real record, so the members not set here go out with their defaults.
std::string CloudRecord(int sessions, int gems) {
  Oro::ProfileModel record;
  record.sessions = sessions;
  record.gems = gems;
  return engine::JsonUtility::ToJson(record);
}

class ProfileStartupTest : public ProfileFixture {
 protected:
  // A launch whose loader runs for `frames` frames.
  void Start(int frames = 10) {
    // The hooks do not finish the load by themselves; the loader works during the frames stepped
    // after them.
    Launch();
    Step(frames);
  }

  // Goes through the same encoded store and key that the profile loads from, so it must run before
  // Start.
  void StoreLocal(int sessions, int gems) {
    Oro::ProfileModel record;
    record.sessions = sessions;
    record.gems = gems;
    Brevon::PlayerPrefsEx::SetObject(Profile::kStoreKey, record);
  }

  // Bypasses the encoding to plant arbitrary bytes. Binary mode keeps them unchanged, and the
  // temporary stream closes at the end of the statement, so the file is complete before a launch
  // reads it.
  void WriteStoredFile(const std::string& bytes) {
    std::ofstream(StoredFile(), std::ios::binary) << bytes;
  }

  // A missing file reads as an empty string, so comparing with non-empty text also proves that the
  // file exists.
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

TEST_F(ProfileStartupTest, FreshStartCountsSessionOneAndFiresFirstSessionOnceThenTwo) {
  int firstSessions = 0;
  // Subscribed ahead of Start, because the event fires during the launch.
  const auto heard = Profile::OnFirstSession().Subscribe([&] { ++firstSessions; });
  Start();
  EXPECT_TRUE(Logged("[Profile] Loading player profile"));
  EXPECT_TRUE(Logged("[Profile] Loaded player profile. session: 1"));
  EXPECT_TRUE(Logged("[Profile] Invoked first session"));
  EXPECT_EQ(firstSessions, 1);
  EXPECT_TRUE(Profile::IsFirstSession());
  EXPECT_EQ(Profile::Sessions(), 1);
  // Levels start at 1, unlike the scores and currencies below, which start at 0.
  for (int level : {Profile::Level(), Profile::CampainLevel(), Profile::ChallengeLevel()}) {
    EXPECT_EQ(level, 1);
  }
  for (int counter :
       {Profile::Score(), Profile::HighScore(), Profile::CampainScore(),
        Profile::CampainHighScore(), Profile::ChallengeScore(), Profile::ChallengeHighScore(),
        Profile::Gems(), Profile::Coins(), Profile::Keys()}) {
    EXPECT_EQ(counter, 0);
  }
  // Many more frames in the same session must not fire the event again.
  Step(600);
  EXPECT_EQ(firstSessions, 1);

  Relaunch();
  // Shares the counter with the first process, so a second firing would raise it to 2.
  const auto heardAgain = Profile::OnFirstSession().Subscribe([&] { ++firstSessions; });
  Start();
  EXPECT_TRUE(Logged("[Profile] Loaded player profile. session: 2"));
  EXPECT_FALSE(Logged("[Profile] Invoked first session"));
  EXPECT_EQ(firstSessions, 1);
  EXPECT_FALSE(Profile::IsFirstSession());
}

TEST_F(ProfileStartupTest, TheHiddenCompanionSavesOnPauseAndQuit) {
  Start();
  const auto* companion = app->FindObjectOfType<Infrastructure::ProfileLifecycle>();
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->gameObject()->name(), "Profile");
  EXPECT_EQ(companion->gameObject()->hideFlags, engine::HideFlags::HideInHierarchy);

  Profile::EarnGems(7, "test", "pause");
  engine::Application::SendPause(true);
  EXPECT_TRUE(Logged("[Profile] Saved player profile"));
  engine::Application::SendPause(false);
  Relaunch(false);  // killed in the background: only the pause saved
  Start();
  EXPECT_EQ(Profile::Gems(), 7);
  EXPECT_EQ(Profile::Sessions(), 2);

  // Now the quit has to do the saving: the 7 gems kept by the pause plus these 5 make 12.
  Profile::EarnGems(5, "test", "quit");
  Relaunch();
  Start();
  EXPECT_EQ(Profile::Gems(), 12);
}

TEST_F(ProfileStartupTest, UndecodableFileIsKeptAsideAndTheStartGoesOnWithDefaults) {
  const std::string garbage = "this is no scrambled record";
  ExpectError("does not decode; kept it as");
  ExpectError("[Profile] The stored profile does not decode; starting with the defaults");
  WriteStoredFile(garbage);

  Start();
  // The copy sits beside the live file, under the same name with the suffix appended.
  const auto kept = StoredFile().string() + Brevon::PlayerPrefsEx::kUndecodableSuffix;
  EXPECT_EQ(ReadFile(kept), garbage);
  EXPECT_TRUE(Logged("does not decode; kept it as"));
  EXPECT_TRUE(Logged("[Profile] Loaded player profile. session: 1"));
  EXPECT_NE(app->FindObjectOfType<Infrastructure::ProfileLifecycle>(), nullptr);

  // The next save writes a fresh live file and leaves the kept copy alone.
  Relaunch();
  EXPECT_EQ(ReadFile(kept), garbage);
  Start();
  EXPECT_TRUE(Logged("[Profile] Loaded player profile. session: 2"));

  // A later bad file goes beside the first kept one, not over it.
  WriteStoredFile("another bad file");
  // Ends without the quit save, which would replace the bad file just written with a good record.
  Relaunch(false);
  Start();
  EXPECT_EQ(ReadFile(kept), garbage);
  EXPECT_EQ(ReadFile(kept + ".2"), "another bad file");
}

// A record that reads as JSON but holds a member of the wrong type is not decoded member by
// member over the defaults and saved: the file is kept aside as an undecodable one is.
TEST_F(ProfileStartupTest, AStoredRecordWithAMemberOfTheWrongTypeIsKeptAside) {
  ExpectError("does not decode (level holds string, not an object); kept it as");
  ExpectError("[Profile] The stored profile does not decode; starting with the defaults");
  Oro::ProfileModel record;
  record.sessions = 3;
  // The ordered variant keeps the members in their written order, so the planted record differs
  // from a real one in a single member.
  auto json = nlohmann::ordered_json::parse(engine::JsonUtility::ToJson(record));
  json["level"] = "four";
  const std::string text = json.dump();
  // Encrypted as a real save is, so the bytes decrypt and parse and the load fails on the type of
  // level alone.
  const auto bytes = Brevon::Core::Encrypt({text.begin(), text.end()});
  WriteStoredFile(std::string(bytes.begin(), bytes.end()));

  Start();
  const auto kept = StoredFile().string() + Brevon::PlayerPrefsEx::kUndecodableSuffix;
  EXPECT_EQ(ReadFile(kept), std::string(bytes.begin(), bytes.end()));
  Relaunch();
  EXPECT_EQ(ReadFile(kept), std::string(bytes.begin(), bytes.end())) << "not saved over";
}

TEST_F(ProfileStartupTest, AnUnreadableFileStaysWhereItIsAndNoFirstSessionStartsOverIt) {
  ExpectError("Can't read file: ");
  ExpectError("[Profile] The stored profile cannot be read");
  ExpectError("[Profile] Not saving over the stored profile that could not be read");
  // A directory under the file's name exists but cannot be read as a file. The folder inside makes
  // it non-empty, so a plain remove or rename cannot clear it away either.
  std::filesystem::create_directories(StoredFile() / "unreadable");
  int firstSessions = 0;
  const auto heard = Profile::OnFirstSession().Subscribe([&] { ++firstSessions; });

  Start();
  EXPECT_TRUE(Logged("Is a directory"));
  EXPECT_FALSE(Logged("does not decode"));
  // Failing to read is not the same as having no record: the player may have played before, so no
  // first session is granted.
  EXPECT_EQ(firstSessions, 0);
  EXPECT_FALSE(Profile::IsFirstSession());
  // Quitting asks for a save, which must be refused here, or the defaults would replace a record
  // that may still be intact.
  Relaunch();
  EXPECT_TRUE(std::filesystem::is_directory(StoredFile() / "unreadable"));
}

TEST_F(ProfileStartupTest, ABrokenSessionCounterIsLoggedAndGrantsNoFirstSessionAgain) {
  ExpectError("[Profile] The stored counter sessions fails its check and reads 0");
  Oro::ProfileModel record;
  record.sessions = 5;
  record.level = 12;
  // Changes one part of the stored counter without the others, so its check fails and it reads 0
  // instead of 5.
  record.sessions.c += 1;
  Brevon::PlayerPrefsEx::SetObject(Profile::kStoreKey, record);
  int firstSessions = 0;
  const auto heard = Profile::OnFirstSession().Subscribe([&] { ++firstSessions; });

  Start();
  // The counter is read many times during a start, yet the failure may be logged just once.
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                          [](const Line& line) {
                            return line.message.find("fails its check") != std::string::npos;
                          }),
            1);
  EXPECT_EQ(firstSessions, 0);
  // A count of 0 looks like a new player, so even a direct request must leave the stored level at
  // 12.
  Oro::Profile::StartFirstSession();
  EXPECT_EQ(Profile::Level(), 12);
}

TEST_F(ProfileStartupTest, AFailedSaveIsLoggedAndNotReportedAsSaved) {
  ExpectError("Can't save the file: ");
  ExpectError("[Profile] Could not save the player profile");
  Start();
  std::filesystem::remove(StoredFile());
  // A non-empty directory in the file's place makes the write fail after a start that went well.
  std::filesystem::create_directories(StoredFile() / "in the way");
  logs.clear();
  Profile::Save();
  // Waits for the pending write, so its outcome is in the log before the checks.
  engine::SaveWriter::Flush();
  EXPECT_TRUE(Logged("[Profile] Could not save the player profile"));
  EXPECT_FALSE(Logged("[Profile] Saved player profile"));
}

// One merge of a local and a cloud copy; the expected session count includes the one the start
// adds.
struct MergeCase {
  const char* name;
  int localSessions;  // 0: nothing stored locally
  std::optional<std::string> cloudText;
  int sessionsAfterStart;
  int gemsAfterStart;
  // A line the start logs as an error, if any.
  const char* error = nullptr;
};

class ProfileMergeTest : public ProfileStartupTest,
                         public ::testing::WithParamInterface<MergeCase> {};

// The copies are not blended: the winner's gems stand. With 3 sessions on both sides the cloud's
// 99 gems win and the start makes it session 4; with 4 local against 3 the local 10 gems stay and
// it becomes session 5.
TEST_P(ProfileMergeTest, CloudCopyWithAtLeastAsManySessionsWins) {
  const MergeCase& row = GetParam();
  if (row.error) ExpectError(row.error);
  if (row.localSessions > 0) StoreLocal(row.localSessions, 10);
  auto serializer = std::make_shared<SerializerDouble>();
  serializer->signInAnswer = true;
  // A row without text still fills the outer optional, so the double answers at once with "no
  // text" instead of staying silent.
  serializer->cloudText = row.cloudText;
  Profile::SetSerializer(serializer);
  Start();
  EXPECT_TRUE(Logged("[Profile] Loading profile from nimbra..."));
  EXPECT_TRUE(Logged("[Profile] Loaded profile from nimbra"));
  EXPECT_EQ(Profile::Sessions(), row.sessionsAfterStart);
  EXPECT_EQ(Profile::Gems(), row.gemsAfterStart);
  EXPECT_NE(Profile::GetData<Oro::ProfileModel>(), nullptr);
}

// The mistyped row claims 9 sessions, which would beat the local 3 if its readable members were
// taken over; the whole text is dropped instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileMergeTest,
    ::testing::Values(MergeCase{"TieGoesToTheCloud", 3, CloudRecord(3, 99), 4, 99},
                      MergeCase{"FewerSessionsIgnored", 4, CloudRecord(3, 99), 5, 10},
                      MergeCase{"ReinstallTakesTheCloud", 0, CloudRecord(3, 99), 4, 99},
                      MergeCase{"EmptyTextKeepsLocal", 3, std::string(), 4, 10},
                      MergeCase{"NoTextKeepsLocal", 3, std::nullopt, 4, 10},
                      MergeCase{"UndecodableTextKeepsLocal", 3, std::string("[1, 2"), 4, 10,
                                "[Profile] The cloud profile does not decode"},
                      MergeCase{"MistypedRecordKeepsLocal", 3,
                                std::string(R"({"sessions": 9, "gems": "many"})"), 4, 10,
                                "[Profile] The cloud profile does not decode (sessions holds"}),

    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileStartupTest, UnansweringCloudWaitsEndAfterSixtySecondsAndLateAnswersStillMerge) {
  auto serializer = std::make_shared<SerializerDouble>();
  // No answers are set, so the double just stores the callbacks and both waits must run out.
  Profile::SetSerializer(serializer);
  EXPECT_TRUE(Logged("[Profile] Initialized with serializer: SerializerDouble"));
  Launch();
  // The limit of 100 lies above the expected 60, so a wait that does not end fails the check below
  // instead of hanging the test.
  const double signInEnd = StepUntilLogged("[Profile] Loading player profile", 100);
  EXPECT_GE(signInEnd, 60.0);
  EXPECT_LT(signInEnd, 60.2);
  EXPECT_EQ(serializer->signIns.size(), 1u);

  // The 200 is a point on the game clock, not a length of time; the load's own wait is the
  // difference taken below.
  const double loadEnd = StepUntilLogged("[Profile] Loaded player profile. session: 1", 200);
  EXPECT_GE(loadEnd - signInEnd, 60.0);
  EXPECT_LT(loadEnd - signInEnd, 60.2);
  ASSERT_EQ(serializer->loads.size(), 1u);

  // The late cloud copy has 3 sessions against the 1 counted in this run, so it wins, and its
  // count is taken without adding another.
  serializer->loads.front()(CloudRecord(3, 99));
  EXPECT_EQ(Profile::Sessions(), 3);
  EXPECT_EQ(Profile::Gems(), 99);
}

TEST_F(ProfileStartupTest, BootstrapAppliesThePresetBeforeOpeningTheMainState) {
  // Bound by reference, since changing a copy would not reach the configuration the bootstrap
  // reads.
  auto& preset = Oro::Config::ProfilePreset();
  preset = {.heroId = 4, .foodId = 2, .themeId = 1, .gems = 30};
  engine::GameObject::Create("Game")->AddComponent<Brevon::Game>();
  Start(30);
  EXPECT_EQ(Oro::Profile::Hero(), 4);
  EXPECT_TRUE(Oro::Profile::HasHero(4));
  EXPECT_EQ(Oro::Profile::Foods(), 2);
  EXPECT_EQ(Profile::Gems(), 30);
  ASSERT_NE(Brevon::GameManager::CurrentState(), nullptr);
  EXPECT_NE(dynamic_cast<State_Main*>(Brevon::GameManager::CurrentState()), nullptr);
}

}  // namespace
