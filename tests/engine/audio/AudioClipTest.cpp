/*
 * Puts WAV files built in memory, one Ogg tone from the test data and a table of malformed files
 * through Resources::Load, then compares the clip or the logged error with the table row. Each row
 * is written to the fixture's asset folder under Sounds/ and loaded back by the same path, so the
 * write has to come first. The good rows must leave no error in the log, and each bad row exactly
 * one that carries both the reason and the path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "TestSounds.h"
#include "engine/audio/AudioClip.h"

using engine::AudioClip;
using engine::Resources;

namespace {

const std::filesystem::path kTone =
    std::filesystem::path(__FILE__).parent_path() / "../../data/audio/Tone.ogg";

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened gives an empty string, so a missing tone shows up as a failed load in its own
// row.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class AudioClipTest : public EngineTest {
 protected:
  AssetFolder assets;
};

struct ClipCase {
  const char* name;
  std::string bytes;
  const char* extension;
  float length;
  int channels;
  int frequency;
};

TEST_F(AudioClipTest, LoadsWavAndOggWithTheirLength) {
  // An odd-sized chunk before the data must be skipped with its padding byte.
  const std::string listChunk = wav::Chunk("LIST", "abc");
  // The extensible header names PCM in the first two bytes of its sub-format.
  const std::string extensible =
      wav::Chunk("fmt ", wav::U16(0xFFFE) + wav::U16(2) + wav::U32(11025) + wav::U32(11025 * 4) +
                             wav::U16(4) + wav::U16(16) + wav::U16(22) + wav::U16(16) +
                             wav::U32(3) + wav::U16(1) + std::string(14, '\0'));
  // A file cut short in the middle of a frame keeps its whole frames.
  const std::string cut = wav::File(2, 8000, 16, 800).substr(0, 44 + 400 * 4 + 3);
  // The length is frames over frequency: 4000 / 8000 gives 0.5 s, and 4000 / 16000 gives 0.25 s.
  // The truncated row keeps 400 of its 800 four-byte frames, so 400 / 8000 gives 0.05 s, and the 3
  // bytes left over add nothing.
  const ClipCase cases[] = {
      {"mono 16-bit", wav::File(1, 8000, 16, 4000), ".wav", 0.5f, 1, 8000},
      {"stereo 8-bit", wav::File(2, 22050, 8, 11025), ".wav", 0.5f, 2, 22050},
      {"extra chunk", wav::Riff(wav::Format(1, 16000, 16) + listChunk + wav::Data(1, 16, 4000)),
       ".wav", 0.25f, 1, 16000},
      {"extensible", wav::Riff(extensible + wav::Data(2, 16, 11025)), ".wav", 1.0f, 2, 11025},
      {"truncated", cut, ".wav", 0.05f, 2, 8000},
      {"ogg vorbis", ReadBytes(kTone), ".ogg", 0.25f, 1, 8000},
  };
  for (const ClipCase& clipCase : cases) {
    SCOPED_TRACE(clipCase.name);
    const std::string path = std::string("Sounds/") + clipCase.name;
    assets.Write(path, clipCase.bytes, clipCase.extension);
    const auto clip = Resources::Load<AudioClip>(path);
    // A null clip ends the whole test and not just this row, because the checks below dereference
    // it.
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), clipCase.length, 1e-4f);
    EXPECT_EQ(clip->channels(), clipCase.channels);
    EXPECT_EQ(clip->frequency(), clipCase.frequency);
    EXPECT_EQ(clip->name(), clipCase.name);
    // An Ogg clip is decoded only now, to as many frames as its headers promised.
    EXPECT_EQ(clip->pcm().frames(), clip->samples());
  }
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
}

struct BadCase {
  const char* name;
  std::string bytes;
  const char* reason;
};

TEST_F(AudioClipTest, MalformedFilesLoadNothingAndSayWhy) {
  const BadCase cases[] = {
      {"empty", "", "not a RIFF/WAVE file"},
      {"text", "hello, world", "not a RIFF/WAVE file"},
      {"no format", wav::Riff(wav::Data(1, 16, 10)), "data comes before its format"},
      {"no data", wav::Riff(wav::Format(1, 8000, 16)), "no data chunk"},
      {"short format", wav::Riff(wav::Chunk("fmt ", "abcd") + wav::Data(1, 16, 10)), "too short"},
      {"float samples", wav::Riff(wav::Format(1, 8000, 32, 3) + wav::Data(1, 32, 10)),
       "not integer PCM"},
      {"24-bit", wav::File(1, 8000, 24, 10), "24-bit"},
      {"surround", wav::File(6, 8000, 16, 10), "6 channels"},
      {"no rate", wav::File(1, 0, 16, 10), "sample rate"},
      {"broken ogg", "OggS" + std::string(200, 'x'), "not a readable Ogg Vorbis stream"},
  };
  for (const BadCase& badCase : cases) {
    SCOPED_TRACE(badCase.name);
    // Emptied for each row, so that the count of one below speaks for this file alone.
    logs.clear();
    ExpectError(badCase.reason);
    const std::string path = std::string("Sounds/") + badCase.name;

    // Even the broken Ogg row is stored as .wav. Its expected reason is the Ogg one, so the
    // decoder has to be picked by the leading bytes and not by the extension.
    assets.Write(path, badCase.bytes, ".wav");
    EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr);
    // Stops here unless one error was logged, which also means logs.front() in the messages below
    // has an entry to show.
    ASSERT_EQ(LoggedAt(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(Logged(badCase.reason)) << logs.front().message;
    EXPECT_TRUE(Logged(path)) << logs.front().message;
  }
}

}  // namespace
