#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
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
  const std::string bytes("one\0two\n", 8);
  ASSERT_TRUE(AtomicFile::Write(path, bytes));
  EXPECT_EQ(AtomicFile::Read(path), bytes);
}

TEST_F(AtomicFileTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
  const fs::path path = folder_ / "save.json";
  ASSERT_TRUE(AtomicFile::Write(path, std::string(100000, 'x')));
  ASSERT_TRUE(AtomicFile::Write(path, "short"));
  EXPECT_EQ(AtomicFile::Read(path), "short");
  EXPECT_EQ(FilesIn(folder_), std::vector<fs::path>{path});
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheTargetAndLeavesNoTemporaryFile) {
  const fs::path directoryTarget = folder_ / "taken";
  fs::create_directories(directoryTarget);
  EXPECT_FALSE(AtomicFile::Write(directoryTarget, "bytes"));
  EXPECT_TRUE(fs::is_directory(directoryTarget));
  EXPECT_EQ(FilesIn(folder_), std::vector<fs::path>{directoryTarget});

  const fs::path fileAsFolder = folder_ / "plain";
  ASSERT_TRUE(AtomicFile::Write(fileAsFolder, "kept"));
  EXPECT_FALSE(AtomicFile::Write(fileAsFolder / "save.json", "bytes"));
  EXPECT_EQ(AtomicFile::Read(fileAsFolder), "kept");
}

TEST_F(AtomicFileTest, ReadOfAMissingOrUnreadablePathIsEmpty) {
  EXPECT_EQ(AtomicFile::Read(folder_ / "missing.json"), std::nullopt);
  fs::create_directories(folder_);
  EXPECT_EQ(AtomicFile::Read(folder_), std::nullopt);
}

}  // namespace
