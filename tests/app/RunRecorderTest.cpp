#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "engine/input/Input.h"

namespace {

// At its bound a recording ends with its end line: it still reads, up to there.
TEST(RunRecorderTest, ABoundedRecordingEndsCleanlyAtItsBound) {
  constexpr std::size_t kBound = 8192;
  const TempFolder folder;
  const auto file = folder.root() / "launch.oro";
  RecordingHeader header;
  header.mode = "window";
  {
    RunRecorder recorder(file, header, kBound);
    for (int move = 0; move < 2000; ++move)
      engine::Input::PointerMove({static_cast<float>(move), 2.5f});
  }

  std::ifstream in(file, std::ios::binary);
  const Recording recording = Recording::Read(in);
  EXPECT_LE(std::filesystem::file_size(file), kBound);
  ASSERT_GT(recording.events.size(), 100u);
  EXPECT_LT(recording.events.size(), 2000u);
  EXPECT_EQ(recording.events.back().input.point.x, recording.events.size() - 1.0f);
}

}  // namespace
