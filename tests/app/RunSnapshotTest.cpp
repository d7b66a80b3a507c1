#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "app/Recording.h"
#include "app/RunSnapshot.h"

namespace {

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The saved files go into a recording and come back byte for byte; the cache, the launches'
// recordings and any recording kept in the folder stay out.
TEST(RunSnapshotTest, SavedFilesComeBackWithoutCacheOrRecordings) {
  TempFolder recorded;
  WriteFile(recorded.root() / "PlayerPrefs.json", "{}");
  WriteFile(recorded.root() / "cloud/oro.profile.data", std::string("\0\xff", 2));
  WriteFile(recorded.root() / "cache/remote.json", "cached");
  WriteFile(recorded.root() / "last.oro", std::string(Recording::kMagic) + "\n{}\n");
  // What a launch cut short at its first byte leaves.
  WriteFile(recorded.root() / "recordings/launch-1.oro", "o");

  const auto files = RunSnapshot::SavedFiles(recorded.root());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].path, "PlayerPrefs.json");
  EXPECT_EQ(files[1].path, "cloud/oro.profile.data");

  TempFolder replayed;
  RunSnapshot::Restore(files, replayed.root());
  const auto restored = RunSnapshot::SavedFiles(replayed.root());
  ASSERT_EQ(restored.size(), 2u);
  EXPECT_EQ(restored[1].bytes, std::string("\0\xff", 2));
}

}  // namespace
