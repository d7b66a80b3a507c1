#include "engine/audio/WavRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "TempFolder.h"
#include "engine/audio/WavReader.h"

namespace {

// What the recorder wrote reads back as the same samples, silence first, through the game's own
// WAV reader.
TEST(WavRecorderTest, TheRecordingReadsBackAsWhatWasAppended) {
  TempFolder folder;
  const auto file = folder.root() / "mix.wav";
  {
    engine::WavRecorder recorder(file, 8000, 1);
    recorder.AppendSilence(3);
    recorder.Append(std::vector<std::int16_t>{1200, -32768, 32767});
    EXPECT_EQ(recorder.frames(), 6u);
  }
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  std::string error;
  const auto pcm = engine::WavReader::Read(bytes.str(), error);
  ASSERT_TRUE(pcm) << error;
  EXPECT_EQ(pcm->frequency, 8000);
  EXPECT_EQ(pcm->channels, 1);
  EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{0, 0, 0, 1200, -32768, 32767}));
}

}  // namespace
