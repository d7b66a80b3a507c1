/*
 * Plays silent clips through AudioSource components and checks the state they report, such as
 * gain, playing flag, time and log entries, never the sound itself. MakeSource gives a new object
 * with a two-second clip, which the tests then set up and drive. The listener volume is static, so
 * one call affects every source that doesn't ignore it, and a new App puts it back to 1. The
 * prefab test takes another way in and builds its source from JSON and a WAV file.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "TestSounds.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

using engine::AudioListener;
using engine::AudioSource;
using engine::GameObject;

namespace {

class AudioSourceTest : public EngineTest {
 protected:
  // The default argument is evaluated at each call, so two sources share a clip only if the caller
  // passes the same one.
  AudioSource* MakeSource(std::shared_ptr<engine::AudioClip> clip = SilentClip(2)) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    return source;
  }
};

struct GainCase {
  float volume;
  float listenerVolume;
  bool ignoreListener;
  float gain;
};

TEST_F(AudioSourceTest, GainIsVolumeTimesListenerUnlessTheSourceIgnoresIt) {
  // Both factors are limited to 0..1 before they are multiplied: volume 2.0 with listener 0.5
  // gives 1.0 * 0.5 = 0.5, where limiting only the product would give 1.0. Negative values count
  // as 0. A source that ignores the listener drops that factor, so 0.3 stays 0.3.
  const GainCase cases[] = {
      {1.0f, 1.0f, false, 1.0f},  {0.5f, 0.5f, false, 0.25f}, {0.8f, 0.0f, false, 0.0f},
      {0.8f, 0.0f, true, 0.8f},   {0.3f, 0.5f, true, 0.3f},   {2.0f, 0.5f, false, 0.5f},
      {0.5f, -1.0f, false, 0.0f}, {-1.0f, 1.0f, true, 0.0f},  {0.5f, 3.0f, false, 0.5f},
  };
  AudioSource* source = MakeSource();
  // One source serves all rows, so each row must set all three inputs or it would inherit them
  // from the row before.
  for (const GainCase& gainCase : cases) {
    SCOPED_TRACE(testing::Message()
                 << "volume " << gainCase.volume << ", listener " << gainCase.listenerVolume
                 << ", ignore " << gainCase.ignoreListener);
    source->SetVolume(gainCase.volume);
    source->SetIgnoreListenerVolume(gainCase.ignoreListener);
    AudioListener::SetVolume(gainCase.listenerVolume);
    EXPECT_FLOAT_EQ(source->effectiveGain(), gainCase.gain);
  }
}

TEST_F(AudioSourceTest, ListenerVolumeReachesOnlySourcesThatHearIt) {
  AudioSource* sound = MakeSource();
  AudioSource* music = MakeSource();
  music->SetIgnoreListenerVolume(true);
  music->SetVolume(0.7f);
  sound->Play();
  music->Play();
  // Set after both have started, so the change has to reach sources that are already playing.
  // Muting must not stop them.
  AudioListener::SetVolume(0);
  EXPECT_FLOAT_EQ(sound->effectiveGain(), 0);
  EXPECT_FLOAT_EQ(music->effectiveGain(), 0.7f);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSourceTest, PlayStopAndPauseOnSeveralSourcesAtOnce) {
  AudioSource* first = MakeSource();
  AudioSource* second = MakeSource();
  EXPECT_FALSE(first->isPlaying());
  first->Play();
  second->Play();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_TRUE(second->isPlaying());

  first->Pause();
  // A paused source reports the same as a stopped one; only UnPause bringing it back tells the two
  // apart.
  EXPECT_FALSE(first->isPlaying());
  first->UnPause();
  EXPECT_TRUE(first->isPlaying());

  second->Stop();
  EXPECT_FALSE(second->isPlaying());
  EXPECT_TRUE(first->isPlaying());
  // The clip lasts two seconds, so three frames must not end it.
  Step(3);
  EXPECT_TRUE(first->isPlaying());
}

TEST_F(AudioSourceTest, TimeMovesWithinThePlayingClip) {
  AudioSource* source = MakeSource();
  source->Play();
  source->SetTime(1.5f);
  // The tolerance leaves room for playback to move on between setting the time and reading it.
  EXPECT_NEAR(source->time(), 1.5f, 0.1f);
  source->SetTime(10.0f);
  // Past the end, any position within the two-second clip is accepted, so the check doesn't fix
  // whether the time is clamped or wrapped.
  EXPECT_LE(source->time(), 2.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheMainClip) {
  AudioSource* source = MakeSource();
  source->Play();
  const auto shot = SilentClip(1);
  for (int i = 0; i < 4; ++i) source->PlayOneShot(shot, 0.5f);
  EXPECT_TRUE(source->isPlaying());
  source->SetPitch(1.5f);
  // The one-shots have hardly begun here, yet isPlaying must turn false with the main clip.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(shot);
  // A null clip must be passed over without an error or a warning, as the count below shows.
  source->PlayOneShot(nullptr);
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error) + LoggedAt(engine::LogLevel::Warning), 0u);
}

TEST_F(AudioSourceTest, ChangingTheClipOrDisablingStopsIt) {
  AudioSource* source = MakeSource();
  source->Play();
  // A new clip leaves the source stopped, even though the old one was playing; it needs another
  // Play.
  source->SetClip(SilentClip(1));
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Playing on an inactive object must not start the source, and says so in the log rather than
  // failing silently.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Logged("disabled"));
}

TEST_F(AudioSourceTest, PlaysOnAwakeFromAPrefab) {
  AssetFolder assets;
  // 16000 frames at 8000 Hz make the 2.0 s expected below.
  assets.Write("Sounds/Hum", wav::File(1, 8000, 16, 16000), ".wav");
  assets.Write("Game/Speaker", R"({
    "name": "Speaker",
    "components": [{"type": "AudioSource", "clip": "Sounds/Hum", "volume": 0.5, "loop": true,
                    "ignoreListenerVolume": true}]
  })");
  AudioListener::SetVolume(0.2f);
  GameObject* speaker =
      engine::Instantiate(engine::Resources::Load<engine::Prefab>("Game/Speaker"));
  ASSERT_NE(speaker, nullptr);
  auto* source = speaker->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_FLOAT_EQ(source->clip()->length(), 2.0f);
  EXPECT_TRUE(source->loop());
  // Nothing here calls Play and the JSON doesn't ask for it, so starting on awake has to be the
  // default.
  EXPECT_TRUE(source->isPlaying());
  // Stays at 0.5 because the source ignores the listener; otherwise it would be 0.5 * 0.2 = 0.1.
  EXPECT_FLOAT_EQ(source->effectiveGain(), 0.5f);
}

TEST_F(AudioSourceTest, EveryAppStartsWithFullListenerVolume) {
  AudioListener::SetVolume(0.3f);
  // Reset first, because assigning directly would construct the new App while the old one still
  // exists.
  app.reset();
  app = std::make_unique<engine::App>();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
