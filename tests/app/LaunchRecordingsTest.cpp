#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/LaunchRecordings.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The next launch's file counts on from the highest number (not the name's order) and leaves
// the last four launches before it, whatever they hold; other files stay.
TEST(LaunchRecordingsTest, NextLaunchKeepsTheLastFive) {
  const struct {
    std::vector<std::string> before;
    std::string next;
    std::set<std::string> after;
  } cases[] = {
      {{}, "launch-1.oro", {}},
      {{"launch-9.oro", "launch-10.oro"}, "launch-11.oro", {"launch-9.oro", "launch-10.oro"}},
      {{"launch-1.oro", "launch-2.oro", "launch-3.oro", "launch-4.oro", "launch-5.oro",
        "launch-6.oro", "notes.txt", "launch-x.oro"},
       "launch-7.oro",
       {"launch-3.oro", "launch-4.oro", "launch-5.oro", "launch-6.oro", "notes.txt",
        "launch-x.oro"}},
  };
  for (const auto& c : cases) {
    const TempFolder data;
    fs::create_directories(data.root() / "recordings");
    // A launch that crashed left its recording without an end line.
    for (const auto& name : c.before) std::ofstream(data.root() / "recordings" / name) << "oro";

    const auto next = LaunchRecordings::Next(data.root());

    ASSERT_TRUE(next);
    EXPECT_EQ(*next, data.root() / "recordings" / c.next);
    EXPECT_EQ(Names(data.root() / "recordings"), c.after) << c.next;
  }
}

TEST(LaunchRecordingsTest, NoFolderMeansNoRecording) {
  const TempFolder data;
  std::ofstream(data.root() / "recordings") << "a file in the way";
  EXPECT_FALSE(LaunchRecordings::Next(data.root()));
}

}  // namespace
