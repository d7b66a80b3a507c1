/*
 * Plays music and sounds through the static audio manager and steps frames to watch fades, muting
 * and track choice. Each PlayMusic call makes a new current source, and the one before it fades
 * out and is destroyed. PlayerPrefs holds the last random choice, and the track list comes from
 * the resource catalogue, so tests that touch either have to put it back.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "TempFolder.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/AudioManager.h"
#include "framework/ResourceEx.h"

using Brevon::AudioManager;

namespace {

// The shipped catalogue lists three music tracks: Musics/0_..., 1_..., 2_...
class AudioManagerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The saved random choice would otherwise carry over from one test to the next.
    engine::PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    engine::PlayerPrefs::DeleteAll();
    EngineTest::TearDown();
  }

  static std::string CurrentTrack() {
    auto* source = AudioManager::currentSource().source.get();
    return source && source->clip() ? source->clip()->path() : "";
  }
  // This reads the source without a null check, so call it only after a track has started.
  static float CurrentVolume() { return AudioManager::currentSource().source->volume(); }
};

TEST_F(AudioManagerTest, IndexWrapsAroundTheTrackList) {
  // There are three tracks, so index 7 wraps to 7 % 3 = 1.
  AudioManager::PlayMusic(7);
  EXPECT_EQ(CurrentTrack(), "Musics/1_bouncy_hills");
  EXPECT_TRUE(AudioManager::currentSource().source->isPlaying());
  EXPECT_TRUE(AudioManager::currentSource().source->loop());
}

TEST_F(AudioManagerTest, HomeScreenCallFadesInToFullVolumeOverTwoSeconds) {
  AudioManager::PlayMusic(0, 2, 2, 1);
  // Sixty frames are one second, half of the two-second fade. The next 62 go slightly past its
  // end, so rounding in the frame times does not matter.
  Step(60);
  EXPECT_NEAR(CurrentVolume(), 0.5f, 0.02f);
  Step(62);
  EXPECT_FLOAT_EQ(CurrentVolume(), 1.0f);
}

TEST_F(AudioManagerTest, NextTrackFadesOutAndRemovesThePreviousSource) {
  AudioManager::PlayMusic(0, 2, 0, 0.5f);
  Step();
  // The Ref turns false once the engine destroys the source, which a raw pointer could not show.
  // After 15 frames the half-second fade is midway; after 35 it is over.
  engine::Ref<engine::AudioSource> first = AudioManager::currentSource().source;
  AudioManager::PlayMusic(1, 2, 0, 0.5f);
  Step(15);
  EXPECT_TRUE(first);
  EXPECT_LT(first->volume(), 1.0f);
  Step(20);
  EXPECT_FALSE(first);
  EXPECT_EQ(CurrentTrack(), "Musics/1_bouncy_hills");
}

TEST_F(AudioManagerTest, MusicVolumeZeroSilencesNowAndLater) {
  struct Case {
    const char* name;
    float fadeInTime;
  };
  for (const Case& c : {Case{"at once", 0}, Case{"during a fade-in", 2}}) {
    SCOPED_TRACE(c.name);
    AudioManager::SetMusicVolume(1);
    AudioManager::PlayMusic(0, 2, c.fadeInTime);
    // In the second case, 30 frames are half a second into a two-second fade. The 120 frames after
    // the mute run past its end, where a fade unaware of the mute would have brought the volume
    // back up.
    Step(30);
    AudioManager::SetMusicVolume(0);
    EXPECT_EQ(CurrentVolume(), 0.0f);
    Step(120);
    EXPECT_EQ(CurrentVolume(), 0.0f) << "the fade does not undo the mute";
    AudioManager::PlayMusic(1, 2, c.fadeInTime);
    Step(150);
    EXPECT_EQ(CurrentVolume(), 0.0f);
  }
}

TEST_F(AudioManagerTest, SoundVolumeReachesSoundsButNotMusic) {
  AudioManager::PlayMusic(0, 2, 0);
  Step(2);
  AudioManager::SetSoundVolume(0);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_EQ(AudioManager::soundSource()->effectiveGain(), 0.0f);
  // Sound volume acts through the listener, and the music source keeps its full gain even with the
  // listener at zero.
  EXPECT_FLOAT_EQ(AudioManager::currentSource().source->effectiveGain(), 1.0f);
}

TEST_F(AudioManagerTest, SoundWithoutAClipKeepsThePitch) {
  auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/gem");
  ASSERT_TRUE(clip);
  AudioManager::PlaySound(clip, 1.5f);
  EXPECT_FLOAT_EQ(AudioManager::soundSource()->pitch(), 1.5f);
  AudioManager::PlaySound(nullptr, 0.5f);
  EXPECT_FLOAT_EQ(AudioManager::soundSource()->pitch(), 1.5f);
}

TEST_F(AudioManagerTest, RandomTrackNeverRepeatsTheLastChoice) {
  engine::Random::InitState(9);
  int last = -1;
  for (int i = 0; i < 20; ++i) {
    // The upper bound of 99 is cut to the last track, so choices stay within 0 to 2.
    AudioManager::PlayRandom(0, 99);
    const int chosen = engine::PlayerPrefs::GetInt(AudioManager::kLastRandomIndexKey, -1);
    ASSERT_GE(chosen, 0);
    ASSERT_LE(chosen, 2);
    ASSERT_NE(chosen, last);
    last = chosen;
  }
  // With a single track in the range the last choice is the only candidate, so here it may repeat.
  engine::PlayerPrefs::SetInt(AudioManager::kLastRandomIndexKey, 2);
  AudioManager::PlayRandom(2, 2);
  EXPECT_EQ(CurrentTrack(), "Musics/2_gem_rush");
}

TEST_F(AudioManagerTest, EmptyMusicFolderChangesNothing) {
  AudioManager::PlayMusic(0);
  const std::string playing = CurrentTrack();
  TempFolder empty;
  engine::AtomicFile::Write(empty.root() / "Configs/ResourceEx.json",
                            R"({"justFilesWithId": true, "files": []})");
  const auto previous = engine::Resources::generatedRoot();
  engine::Resources::SetGeneratedRoot(empty.root());
  // The catalogue and the loaded assets are cached, so changing the root has no effect until both
  // are dropped. The same is done after the root is restored, or later tests would see the empty
  // list.
  Brevon::ResourceEx::Unload();
  engine::Resources::UnloadUnusedAssets();
  AudioManager::PlayMusic(1);
  AudioManager::PlayRandom(0, 5);
  EXPECT_EQ(CurrentTrack(), playing);
  engine::Resources::SetGeneratedRoot(previous);
  Brevon::ResourceEx::Unload();
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace
