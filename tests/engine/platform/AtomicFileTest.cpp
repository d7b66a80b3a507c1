/*
 * Exercises whole-file writes and reads through AtomicFile on the real file system. The fixture
 * gives each test its own folder under the system's temporary directory and removes it before and
 * after the test. Tests check returned values and then list the folder or probe for files, so that
 * a stray temporary file or a damaged target shows up even when the call reported the right
 * result.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::AtomicFile;
namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders. The folder is not created here: a test makes it, or relies on Write to do
    // so.
    folder_ =
        fs::temp_directory_path() / ("oro-atomic-file-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::vector<fs::path> FilesIn(const fs::path& folder) const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
  }

  fs::path folder_;
};

TEST_F(AtomicFileTest, WriteCreatesFoldersAndReadReturnsTheBytes) {
  const fs::path path = folder_ / "a" / "b" / "save.bin";
  // The explicit length of 8 keeps the zero byte in the middle; without it the string would end
  // after "one".
  const std::string bytes("one\0two\n", 8);
  ASSERT_TRUE(AtomicFile::Write(path, bytes));
  EXPECT_EQ(AtomicFile::Read(path), bytes);
}

TEST_F(AtomicFileTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
  const fs::path path = folder_ / "save.json";
  // The second content is far shorter than the first, so any tail left from the old file would
  // make the comparison fail.
  ASSERT_TRUE(AtomicFile::Write(path, std::string(100000, 'x')));
  ASSERT_TRUE(AtomicFile::Write(path, "short"));
  EXPECT_EQ(AtomicFile::Read(path), "short");
  EXPECT_EQ(FilesIn(folder_), std::vector<fs::path>{path});
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheTargetAndLeavesNoTemporaryFile) {
  const fs::path directoryTarget = folder_ / "taken";
  fs::create_directories(directoryTarget);
  // A directory already holds the target's name, so the write cannot put a file there.
  EXPECT_FALSE(AtomicFile::Write(directoryTarget, "bytes"));
  EXPECT_TRUE(fs::is_directory(directoryTarget));
  EXPECT_EQ(FilesIn(folder_), std::vector<fs::path>{directoryTarget});

  const fs::path fileAsFolder = folder_ / "plain";
  ASSERT_TRUE(AtomicFile::Write(fileAsFolder, "kept"));
  EXPECT_FALSE(AtomicFile::Write(fileAsFolder / "save.json", "bytes"));
  EXPECT_EQ(AtomicFile::Read(fileAsFolder), "kept");
}

// The id of a process that has ended.
pid_t EndedProcess() {
  // The child leaves through _exit, which skips the exit handlers it inherited from the test
  // program. The wait reaps it; until then its id would still belong to a zombie process.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(AtomicFileTest, WriteRemovesTemporariesOfItsTargetLeftByKilledWriters) {
  const fs::path path = folder_ / "save.json";
  const std::string dead = std::to_string(EndedProcess());
  // The parent process serves as a writer that is still running under an id other than this test's
  // own.
  const std::string alive = std::to_string(::getppid());
  fs::create_directories(folder_);
  const fs::path killed = folder_ / ("save.json.tmp" + dead + "-3");
  const fs::path running = folder_ / ("save.json.tmp" + alive + "-0");
  const fs::path otherTarget = folder_ / ("other.json.tmp" + dead + "-1");
  const fs::path lookalike = folder_ / "save.json.tmpfile";
  for (const fs::path& file : {killed, running, otherTarget, lookalike}) {
    ASSERT_TRUE(AtomicFile::Write(file, "partial"));
  }
  ASSERT_TRUE(AtomicFile::Write(path, "whole"));
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(otherTarget));
  EXPECT_TRUE(fs::exists(lookalike));
  EXPECT_EQ(AtomicFile::Read(path), "whole");
}

TEST_F(AtomicFileTest, ReadOfAMissingOrUnreadablePathIsEmpty) {
  EXPECT_EQ(AtomicFile::Read(folder_ / "missing.json"), std::nullopt);
  fs::create_directories(folder_);
  EXPECT_EQ(AtomicFile::Read(folder_), std::nullopt);

  std::error_code error;
  EXPECT_EQ(AtomicFile::Read(folder_ / "missing.json", error), std::nullopt);
  // A missing file is no error, while a path that exists but cannot be read sets one; the result
  // alone is empty in both cases.
  EXPECT_FALSE(error);
  EXPECT_EQ(AtomicFile::Read(folder_, error), std::nullopt);
  EXPECT_EQ(error, std::errc::is_a_directory);
}

}  // namespace
