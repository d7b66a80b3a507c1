/*
 * Checks saved objects from the call that stores them to the encrypted bytes on disk, along with
 * the Core settings that supply the key and the CryptoInt number type. The fixture gives each test
 * its own data folders and writes a Core configuration with a known key. SetObject hands the save
 * to SaveWriter, so a test that looks at the file itself has to flush first. The last test kills
 * child processes in the middle of saving to show that the stored file stays whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "engine/platform/Application.h"
#include "engine/platform/SaveWriter.h"
#include "engine/platform/SystemInfo.h"
#include "framework/Core.h"
#include "framework/CryptoInt.h"
#include "framework/PlayerPrefsEx.h"

using Brevon::Core;
using Brevon::CryptoInt;
using Brevon::PlayerPrefsEx;

namespace {

// A plain struct with a Fields method, which is saved inside an "obj" entry. Record, derived from
// Serializable, is saved without that wrapper, so the two forms are not interchangeable.
struct Inventory {
  int gems = 0;
  std::vector<std::string> heroes;
  CryptoInt keys;
  template <class F>
  void Fields(F& f) {
    f("gems", gems);
    f("heroes", heroes);
    f("keys", keys);
  }
};

struct Record : Brevon::Serializable<Record> {
  int level = 1;
  std::string name = "new";
  template <class F>
  void Fields(F& f) {
    f("level", level);
    f("name", name);
  }
};

// A data folder and a Core configuration of the test's own.
class PlayerPrefsExTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseKey("test key", "test salt");
    engine::Application::SetFolders(assets.root() / "data", assets.root() / "cache");
  }
  void UseKey(const std::string& key, const std::string& salt) {
    assets.Write("Configs/Core", R"({"securityOptions": {"cryptokey": ")" + key +
                                     R"(", "salt": ")" + salt + R"("}})");
    // Both the loaded asset and what Core derived from it have to go, or the next call would still
    // use the old key.
    engine::Resources::UnloadUnusedAssets();
    Core::Unload();
  }

  std::filesystem::path FileOf(std::string_view key) const {
    return engine::Application::persistentDataPath() / PlayerPrefsEx::FileName(key);
  }

  AssetFolder assets;
};

TEST_F(PlayerPrefsExTest, AKeySettingThatCannotGiveTheKeyIsAProblemNamedWithoutItsValues) {
  EXPECT_EQ(Core::ConfigurationProblem(), std::nullopt);
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {R"({"securityOptions": {"cryptokey": 7, "salt": "pepper"}})",
       "Configs/Core: /securityOptions/cryptokey is of the wrong type"},
      {R"({"securityOptions": "pepper"})", "Configs/Core: /securityOptions is of the wrong type"},
      {R"({"securityOptions": {"salt": "pepper"}})",
       "Configs/Core: securityOptions has no cryptokey"},
      {R"({"securityOptions": {"cryptokey": "pepper", )", "Configs/Core cannot be read: malformed"},
  };
  for (const Case& c : cases) {
    // Core::Unload is not called between the cases, so each answer has to come from the
    // configuration as it is now. The word pepper stands where a secret would, and the message
    // must name the setting without quoting it.
    assets.Write("Configs/Core", c.text);
    engine::Resources::UnloadUnusedAssets();
    const auto problem = Core::ConfigurationProblem();
    ASSERT_TRUE(problem) << c.text;
    EXPECT_TRUE(problem->starts_with(c.problem)) << *problem;
    EXPECT_EQ(problem->find("pepper"), std::string::npos) << *problem;
  }
}

TEST_F(PlayerPrefsExTest, BothFormsRoundTripAndShareOneFileName) {
  Inventory stored{12, {"cat", "fox"}, 3};
  PlayerPrefsEx::SetObject("Inventory", stored);
  // Read back without a flush: a save that is still waiting must already be visible to the reader.
  const Inventory loaded = PlayerPrefsEx::GetObject("Inventory", Inventory{});
  EXPECT_EQ(loaded.gems, 12);
  EXPECT_EQ(loaded.heroes, (std::vector<std::string>{"cat", "fox"}));
  EXPECT_EQ(loaded.keys.Value(), 3);

  Record record;
  record.level = 7;
  PlayerPrefsEx::SetObject("Record", record);
  Record read;
  ASSERT_TRUE(PlayerPrefsEx::GetObject("Record", read));
  EXPECT_EQ(read.level, 7);
  EXPECT_EQ(read.name, "new");

  // The generic reader finds no "obj" in the plain form, so it gets a default record.
  PlayerPrefsEx::SetObject("Shared", record);
  // The file decodes, so the fallback's 99 is not used; 0 is the initial value of gems.
  EXPECT_EQ(PlayerPrefsEx::GetObject("Shared", Inventory{99}).gems, 0);
}

TEST_F(PlayerPrefsExTest, FileContentIsScrambledAndHasNoHeader) {
  PlayerPrefsEx::SetObject("Settings.Data", Inventory{5});
  engine::SaveWriter::Flush();
  const auto bytes = engine::AtomicFile::Read(FileOf("Settings.Data"));
  ASSERT_TRUE(bytes);
  const std::string plain = R"({"obj":{"gems":5,"heroes":[],"keys":{"k":0,"v":0,"c":0}}})";
  // Equal sizes show that encryption adds nothing, neither header nor padding. The search for
  // "gems" then shows that the text is not readable as it stands.
  EXPECT_EQ(bytes->size(), plain.size());
  EXPECT_EQ(bytes->find("gems"), std::string::npos);
  const auto decrypted = Core::Decrypt({bytes->begin(), bytes->end()});
  EXPECT_EQ(std::string(decrypted.begin(), decrypted.end()), plain);
  for (const auto& entry :
       std::filesystem::directory_iterator(FileOf("Settings.Data").parent_path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(PlayerPrefsExTest, FileNamesAreStableAndSafe) {
  EXPECT_EQ(PlayerPrefsEx::EncryptName(""), "");
  EXPECT_EQ(PlayerPrefsEx::FileName(""), ".brevon");
  EXPECT_EQ(PlayerPrefsEx::EncryptName("Profile.Data"), PlayerPrefsEx::EncryptName("Profile.Data"));
  for (const char* key : {"a", "ab", "abc", "Profile.Data", "Settings.Data", "x/y+z"}) {
    const std::string name = PlayerPrefsEx::EncryptName(key);
    EXPECT_EQ(name.find_first_of("+/="), std::string::npos) << key;
    // Base64 pads to groups of three bytes, and here the padding shows as the letter n: "a" needs
    // (3 - 1) % 3 = 2, "ab" needs 1 and "abc" none. The outer % 3 turns the 3 of a full group into
    // 0.
    const size_t padding = (3 - std::string_view(key).size() % 3) % 3;
    EXPECT_EQ(name.substr(name.size() - padding), std::string(padding, 'n')) << key;
  }
}

TEST_F(PlayerPrefsExTest, AnotherKeyFindsNothingAndUndecodableFilesReadAsDefault) {
  PlayerPrefsEx::SetObject("Inventory", Inventory{8});
  engine::SaveWriter::Flush();
  const std::string full = engine::AtomicFile::Read(FileOf("Inventory")).value_or("");
  UseKey("other key", "other salt");
  EXPECT_EQ(PlayerPrefsEx::GetObject("Inventory", Inventory{1}).gems, 1);

  UseKey("test key", "test salt");
  ASSERT_FALSE(full.empty());
  // Correctly encrypted and well-formed, but nested 100,000 deep: the reader has to refuse it
  // instead of recursing until the stack runs out. The original key is back in use by now, so
  // decryption is not what fails.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const auto deepBytes = Core::Encrypt({deep.begin(), deep.end()});
  const std::vector<std::string> damaged = {full.substr(0, full.size() / 2),
                                            std::string(deepBytes.begin(), deepBytes.end())};
  ExpectError("does not decode; kept it as");
  for (size_t i = 0; i < damaged.size(); ++i) {
    engine::AtomicFile::Write(FileOf("Inventory"), damaged[i]);
    EXPECT_EQ(PlayerPrefsEx::GetObject("Inventory", Inventory{2}).gems, 2);
    // The first undecodable file is kept under the plain suffix. The second finds that name taken
    // and gets ".2", so neither set of bytes is lost.
    const std::string kept =
        FileOf("Inventory").string() + PlayerPrefsEx::kUndecodableSuffix + (i == 0 ? "" : ".2");
    EXPECT_EQ(engine::AtomicFile::Read(kept), damaged[i]) << i;
  }

  engine::AtomicFile::Write(FileOf("Inventory"), "");
  EXPECT_EQ(PlayerPrefsEx::GetObject("Inventory", Inventory{3}).gems, 3);
}

TEST_F(PlayerPrefsExTest, UnreadableFileIsLoggedAndReadAsDefault) {
  // A folder at the file's path makes both reading and writing fail, whatever the user's
  // permissions.
  std::filesystem::create_directories(FileOf("Folder"));
  ExpectError("Can't read file: ");
  ExpectError("Can't save the file: ");

  EXPECT_EQ(PlayerPrefsEx::GetObject("Folder", Inventory{4}).gems, 4);
  EXPECT_TRUE(Logged("Can't read file: "));
  PlayerPrefsEx::SetObject("Folder", Inventory{5});
  EXPECT_FALSE(Logged("Can't save the file: "));  // the outcome comes with the flush
  engine::SaveWriter::Flush();
  EXPECT_TRUE(Logged("Can't save the file: "));
}

TEST_F(PlayerPrefsExTest, ClearDataEmptiesDataAndCacheFolders) {
  PlayerPrefsEx::SetObject("Inventory", Inventory{8});
  PlayerPrefsEx::SaveData("sub/raw.bin", {1, 2, 3});
  engine::AtomicFile::Write(engine::Application::temporaryCachePath() / "log.txt", "x");
  ASSERT_EQ(PlayerPrefsEx::LoadData("sub/raw.bin"), (std::vector<std::uint8_t>{1, 2, 3}));
  PlayerPrefsEx::ClearData();
  // The save above was not flushed, so a write still waiting must not bring the file back after
  // the clearing. The folders themselves have to remain, since is_empty throws for a missing path.
  EXPECT_TRUE(std::filesystem::is_empty(engine::Application::persistentDataPath()));
  EXPECT_TRUE(std::filesystem::is_empty(engine::Application::temporaryCachePath()));
  EXPECT_FALSE(PlayerPrefsEx::LoadData("sub/raw.bin"));
}

TEST_F(PlayerPrefsExTest, CoreDerivesItsIdentityAndForgetsTheSecrets) {
  engine::SystemInfo::SetDeviceUniqueIdentifier("device-1");
  Core::Unload();
  EXPECT_EQ(Core::BaseDeviceId(), "device-1");
  EXPECT_EQ(Core::DeviceId(), Core::ComputeMD5("device-1", "test salt"));
  EXPECT_EQ(Core::Salt(), Core::ComputeMD5("test salt", "test salt"));
  // The key is the configured text followed by the derived salt, not the configured one. Core
  // drops both settings once it has used them, and encryption still has to work afterwards.
  const std::string key = "test key" + Core::Salt();
  EXPECT_EQ(Core::CryptoKey(), std::vector<std::uint8_t>(key.begin(), key.end()));
  EXPECT_TRUE(Core::Instance().securityOptions.cryptokey.empty());
  EXPECT_TRUE(Core::Instance().securityOptions.salt.empty());
  // Zero and bytes above 127 have to survive, so the data cannot be handled as text.
  const std::vector<std::uint8_t> data{0, 1, 250, 255};
  EXPECT_EQ(Core::Decrypt(Core::Encrypt(data)), data);
}

TEST(CoreTest, GameNameIsTheLastPieceOfTheIdentifier) {
  struct Case {
    const char* identifier;
    const char* product;
    const char* name;
  };
  // Empty pieces are skipped, so a trailing dot still gives "oro". With no piece left at all, the
  // product name is used in lower case and without its spaces.
  const Case cases[] = {{"com.brevon.oro", "Oro", "oro"},
                        {"oro", "Oro", "oro"},
                        {"com.brevon.oro.", "Oro", "oro"},
                        {"...", "Big Oro Run", "bigororun"}};
  for (const Case& test : cases) {
    EXPECT_EQ(Core::GameName(test.identifier, test.product), test.name) << test.identifier;
  }
}

TEST(CryptoIntTest, KeepsItsNumberAndReadsZeroWhenTampered) {
  EXPECT_EQ(CryptoInt().Value(), 0);
  CryptoInt five = 5;
  EXPECT_EQ(five.Value(), 5);
  EXPECT_EQ(five.ToString(), "5");
  ++five;
  EXPECT_EQ(static_cast<int>(five), 6);
  for (int number : {0, -1, 2147483647, -2147483647 - 1}) {
    EXPECT_EQ(CryptoInt(number).Value(), number);
  }
  CryptoInt a = 40, b = 40;
  EXPECT_EQ(a.c, b.c);
  EXPECT_NE(a.k, 0);
  CryptoInt tampered = 40;
  tampered.c = 41;
  EXPECT_EQ(tampered.Value(), 0);
  // Counting goes on from the 0 that the altered number reads as, so the result is 1 and not 41.
  ++tampered;
  EXPECT_EQ(tampered.Value(), 1);
}

}  // namespace

namespace {

// A child process saves in a loop and is killed at a random moment, many times over; the
// stored object must load every time.
TEST_F(PlayerPrefsExTest, KilledWhileSavingNeverLeavesABrokenFile) {
  std::mt19937 random(1234);
  // Gives the file a valid content from the start, so a child killed before its first save still
  // leaves something to load.
  PlayerPrefsEx::SetObject("Inventory", Inventory{0});
  engine::SaveWriter::Flush();  // no writer thread at the fork: each child starts its own
  for (int attempt = 0; attempt < 40; ++attempt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int gems = 1;; ++gems) {
        // The number of heroes follows from gems, for example 23 for 123, so a file mixed from two
        // saves would break the match checked below. The loop has no exit: the child must never
        // return into the test runner.
        PlayerPrefsEx::SetObject("Inventory",
                                 Inventory{gems, std::vector<std::string>(gems % 50, "hero")});
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    // Waits until the child is really gone and collects it; kill alone only sends the signal, and
    // the child might still be writing during the read below.
    waitpid(child, nullptr, 0);
    const Inventory loaded = PlayerPrefsEx::GetObject("Inventory", Inventory{-1});
    ASSERT_GE(loaded.gems, 0) << "attempt " << attempt;
    ASSERT_EQ(loaded.heroes.size(), static_cast<size_t>(loaded.gems % 50)) << "attempt " << attempt;
  }
  // Children save from 1 upwards, so a value above 0 proves that at least one of them got a save
  // through. Otherwise the loop could have passed on the initial object alone.
  EXPECT_GT(PlayerPrefsEx::GetObject("Inventory", Inventory{}).gems, 0);
  EXPECT_FALSE(Logged("does not decode"));
}

}  // namespace
