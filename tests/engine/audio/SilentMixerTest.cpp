/*
 * Plays clips without a sound device and checks where a source stands after a given stretch of
 * game time, stepping frames instead of waiting for real playback. A test makes a source, plays
 * it, advances the frames and reads back isPlaying and time. Pitch, looping, pausing, seeking and
 * stopping are covered, and so is an Ogg clip.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineTest.h"
#include "TestSounds.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

using engine::AudioDevice;
using engine::AudioSource;

namespace {

const std::filesystem::path kTone =
    std::filesystem::path(__FILE__).parent_path() / "../../data/audio/Tone.ogg";

// A headless game's sound: no device, sources that advance on the game clock.
class SilentMixerTest : public EngineTest {
 protected:
  // The mixer is chosen before the base set-up and given back only after the base tear-down, so
  // the engine starts and ends in silent mode and later fixtures in the same process do not
  // inherit it.
  void SetUp() override {
    AudioDevice::UseSilentMixer();
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    AudioDevice::UseSilentMixer(false);
  }

  AudioSource* MakeSource(float seconds, float pitch, bool loop) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(SilentClip(seconds));
    source->SetPitch(pitch);
    source->SetLoop(loop);
    return source;
  }
  // Steps whole frames at 60 a second. Adding 0.5 before the cast rounds to the nearest frame, so
  // a product that lands just under a whole number does not lose one.
  void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
};

struct PlayCase {
  // Becomes part of the test's name, so it has to be unique and made of characters that GoogleTest
  // accepts there.
  const char* name;
  float pitch;
  bool loop;
  double after;
  bool playing;
  float time;
};

class SilentPlayTest : public SilentMixerTest, public ::testing::WithParamInterface<PlayCase> {};

// A clip of one second, played at the case's pitch, looked at `after` seconds of game time.
TEST_P(SilentPlayTest, AClipPlaysForItsLengthOverThePitch) {
  const PlayCase& play = GetParam();
  AudioSource* source = MakeSource(1, play.pitch, play.loop);
  source->Play();
  Seconds(play.after);
  EXPECT_EQ(source->isPlaying(), play.playing);
  EXPECT_NEAR(source->time(), play.time, 0.05f);
}

// The position moves by game time times pitch: 0.6 s at pitch 2 covers 1.2 s, past the end, so the
// source has stopped and reads 0, while 1.8 s at pitch 0.5 reaches only 0.9. The looping case
// passes the end twice in 2.5 s and stands at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Clips, SilentPlayTest,
    ::testing::Values(PlayCase{"playingBeforeItsEnd", 1, false, 0.9, true, 0.9f},
                      PlayCase{"stoppedAfterItsEnd", 1, false, 1.1, false, 0},
                      PlayCase{"fasterAtAHigherPitch", 2, false, 0.6, false, 0},
                      PlayCase{"slowerAtALowerPitch", 0.5f, false, 1.8, true, 0.9f},
                      PlayCase{"loopingWrapsAround", 1, true, 2.5, true, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SilentMixerTest, APausedClipHoldsItsPlaceAndMovesWhereItIsSent) {
  AudioSource* source = MakeSource(1, 1, false);
  source->Play();
  Seconds(0.5);
  source->Pause();
  Seconds(2);
  EXPECT_NEAR(source->time(), 0.5f, 0.05f);
  source->UnPause();
  Seconds(0.3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.8f, 0.05f);
  // Seeking while playing goes on from the new place: 0.1 plus 0.5 s is 0.6, and the next 0.5 s
  // would reach 1.1, so the one-second clip ends by itself.
  source->SetTime(0.1f);
  Seconds(0.5);
  EXPECT_NEAR(source->time(), 0.6f, 0.05f);
  Seconds(0.5);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  Seconds(0.5);
  source->Stop();
  EXPECT_EQ(source->time(), 0);
  EXPECT_TRUE(Logged("playing silently on the game clock"));
}

// Played silently, an Ogg clip is never decoded: it lasts what its headers say (0.25 s).
TEST_F(SilentMixerTest, AnOggClipPlaysForTheLengthItsHeadersGive) {
  auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->SetClip(engine::AudioClip::LoadFromFile(kTone));
  source->Play();
  Seconds(0.2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 0.05f);
  // Makes 0.3 s in all, just past the clip's 0.25 s.
  Seconds(0.1);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
