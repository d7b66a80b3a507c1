/*
 * Records pointer input through a live recorder and reads the file back, to check the size bound
 * and the dropping of moves without effect. The App is made before the recorder, and the recorder
 * lives in an inner block, so it is destroyed before the file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/Recording.h"
#include "app/RunRecorder.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"

namespace {

// At its bound a recording ends with its end line: it still reads, up to there.
TEST(RunRecorderTest, ABoundedRecordingEndsCleanlyAtItsBound) {
  constexpr std::size_t kBound = 8192;
  const TempFolder folder;
  const auto file = folder.root() / "launch.oro";
  RecordingHeader header;
  header.mode = "window";
  const engine::App app;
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
  // Move n goes to x = n, so the last x is one less than the count only if no earlier move was
  // lost: 300 events would end at 299.
  EXPECT_EQ(recording.events.back().input.point.x, recording.events.size() - 1.0f);
}

// Moves to where the pointer is already change nothing and are left out.
TEST(RunRecorderTest, MovesThatGoNowhereAreNotRecorded) {
  const TempFolder folder;
  const auto file = folder.root() / "run.oro";
  const engine::App app;
  {
    RecordingHeader header;
    header.mode = "driver";
    RunRecorder recorder(file, header);
    engine::Input::PointerPress({1, 2});
    engine::Input::PointerMove({1, 2});
    engine::Input::PointerMove({3, 4});
    engine::Input::PointerMove({3, 4});
    engine::Input::PointerRelease({3, 4});
  }

  std::ifstream in(file, std::ios::binary);
  const Recording recording = Recording::Read(in);
  std::vector<std::string> lines;
  for (auto event : recording.events) {
    // Sets the frame to 0, so that the lines compare just the kind and the position.
    event.frame = 0;
    lines.push_back(Recording::EventLine(event));
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{R"([0,"p",1,2])", R"([0,"m",3,4])", R"([0,"r",3,4])"}));
}

}  // namespace
