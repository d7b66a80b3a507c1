/*
 * Drives a static key-value store through its public calls and compares it with the JSON file it
 * keeps. The fixture gives each test its own folder and gathers what is logged, warnings in one
 * list and everything in the error expectations. Content is read from disk through AtomicFile, not
 * back through the store, so a value that never left memory can't pass for a saved one. Since the
 * store is static, a test that opens it leaves it open until TearDown closes it.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogExpectations.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/SaveWriter.h"

namespace {

using engine::AtomicFile;
using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart, the test name keeps tests of one run apart.
    folder_ =
        fs::temp_directory_path() / ("oro-player-prefs-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    Log::SetEcho(false);
    // The listener captures `this`, so it must not be called once the fixture is gone.
    Log::AddListener([this](LogLevel level, const std::string& message, const std::string&) {
      if (level == LogLevel::Warning) warnings_.push_back(message);
      errors_.Hear(level, message);
    });
  }

  void TearDown() override {
    // Closing comes first, while the listener still hears and the folder still exists; the
    // expectations are judged last.
    PlayerPrefs::Close();
    Log::Reset();
    fs::remove_all(folder_);
    errors_.Verify();
  }

  fs::path File() const { return folder_ / "PlayerPrefs.json"; }

  nlohmann::json FileContent() const {
    // A missing file reads as JSON null, which differs from the empty object, so the two can be
    // told apart.
    return nlohmann::json::parse(AtomicFile::Read(File()).value_or("null"));
  }

  fs::path folder_;
  std::vector<std::string> warnings_;
  LogExpectations errors_;
};

TEST_F(PlayerPrefsTest, ValuesAndTheirTypesSurviveCloseAndOpen) {
  PlayerPrefs::Open(folder_);
  PlayerPrefs::SetInt("coins", -42);
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetFloat("whole", 3.0f);
  PlayerPrefs::SetString("name", "Zoë");
  // There is no Save before this, so Close itself has to write the values.
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

  PlayerPrefs::Open(folder_);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), -42);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3.0f);
  // A whole float must not turn into an integer on its way through JSON: 3.0 read as an int gives
  // the default.
  EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë");
}

TEST_F(PlayerPrefsTest, ReadingAKeyAsAnotherTypeReturnsTheDefault) {
  // No folder is opened here: the store also works purely in memory.
  PlayerPrefs::SetInt("int", 5);
  PlayerPrefs::SetFloat("float", 2.0f);
  PlayerPrefs::SetString("string", "5");
  for (const char* key : {"int", "float", "string", "missing"}) {
    const std::string name = key;
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), name == "int" ? 5 : -1) << key;
    EXPECT_EQ(PlayerPrefs::GetFloat(key, -1.0f), name == "float" ? 2.0f : -1.0f) << key;
    EXPECT_EQ(PlayerPrefs::GetString(key, "none"), name == "string" ? "5" : "none") << key;
  }
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
  PlayerPrefs::Open(folder_);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("a");
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(FileContent(), nlohmann::json({{"b", 2}}));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(FileContent(), nlohmann::json::object());
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged) {
  PlayerPrefs::Open(folder_);
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Changes the file behind the store's back. A needless write would bring "a" back, so "{}"
  // surviving the next Save proves that nothing was written.
  ASSERT_TRUE(AtomicFile::Write(File(), "{}"));

  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(FileContent(), nlohmann::json::object());

  PlayerPrefs::SetInt("b", 2);
  EXPECT_TRUE(PlayerPrefs::Save());
  // "a" returns along with "b" because a save writes the whole store, not just the change.
  EXPECT_EQ(FileContent(), nlohmann::json({{"a", 1}, {"b", 2}}));
}

TEST_F(PlayerPrefsTest, WhileAnAppRunsAFailedWriteWarnsOnceAndKeepsTheChangesPending) {
  engine::App app;
  PlayerPrefs::Open(folder_);
  // A non-empty directory now stands where the file belongs, so writing fails until it is removed.
  fs::create_directories(File() / "in the way");
  PlayerPrefs::SetInt("a", 1);
  for (int save = 0; save < 2; ++save) {
    // Save still returns true, as the failure only shows once the writer is flushed.
    EXPECT_TRUE(PlayerPrefs::Save());
    engine::SaveWriter::Flush();
  }
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("could not write"), std::string::npos) << warnings_[0];

  fs::remove_all(File());
  // Nothing was set since the failure, so "a" reaches the disk only if it was still pending.
  EXPECT_TRUE(PlayerPrefs::Save());
  engine::SaveWriter::Flush();
  EXPECT_EQ(FileContent(), nlohmann::json({{"a", 1}}));
}

TEST_F(PlayerPrefsTest, EveryCorruptFileIsKeptAsideInANumberedCopyAndTheStoreStartsEmpty) {
  const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // In turn: a truncated object, valid JSON that is no object, an empty file, and nesting 100000
  // deep, which could exhaust the stack of a recursive parser.
  const std::vector<std::string> cases = {"{\"coins\": 4", "[1, 2]", "", deep};
  const std::vector<std::string> copies = {"PlayerPrefs.json.corrupt", "PlayerPrefs.json.corrupt.2",
                                           "PlayerPrefs.json.corrupt.3",
                                           "PlayerPrefs.json.corrupt.4"};
  for (size_t i = 0; i < cases.size(); ++i) {
    ASSERT_TRUE(AtomicFile::Write(File(), cases[i]));
    warnings_.clear();
    PlayerPrefs::Open(folder_);

    EXPECT_FALSE(PlayerPrefs::HasKey("coins")) << i;
    EXPECT_EQ(AtomicFile::Read(folder_ / copies[i]), cases[i]) << i;
    EXPECT_FALSE(fs::exists(File())) << i;
    ASSERT_EQ(warnings_.size(), 1u) << i;
    EXPECT_NE(warnings_[0].find("corrupt"), std::string::npos) << warnings_[0];
    PlayerPrefs::Close();
  }
  // Later corrupt files must not have overwritten the first copy.
  EXPECT_EQ(AtomicFile::Read(folder_ / copies[0]), cases[0]);
}

TEST_F(PlayerPrefsTest, MissingFileStartsEmptyWithoutComplaint) {
  // Set before Open, so its absence afterwards shows that Open drops what was in memory.
  PlayerPrefs::SetInt("memory", 1);
  PlayerPrefs::Open(folder_);
  EXPECT_FALSE(PlayerPrefs::HasKey("memory"));
  EXPECT_TRUE(warnings_.empty());
}

}  // namespace
