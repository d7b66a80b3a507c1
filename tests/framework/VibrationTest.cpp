/*
 * Checks how requests to Vibration become calls on the platform's vibrator. A recording vibrator
 * is installed through Platform::SetVibrator, the request goes through Vibration, and the
 * recorder's list of texts is compared with the expected calls, order included. The installed
 * vibrator and the stored preferences outlive a single test body, so TearDown resets both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/Vibration.h"

using Brevon::Vibration;

namespace {

// Records the calls the game makes to the vibrator service.
class RecordingVibrator : public engine::IVibrator {
 public:
  RecordingVibrator(bool present, bool amplitude) : present_(present), amplitude_(amplitude) {}
  bool hasVibrator() const override { return present_; }
  bool hasAmplitudeControl() const override { return amplitude_; }
  void Vibrate(std::int64_t milliseconds) override {
    calls.push_back("vibrate " + std::to_string(milliseconds));
  }
  void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
    calls.push_back("oneshot " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
  }
  void Cancel() override { calls.push_back("cancel"); }

  std::vector<std::string> calls;

 private:
  bool present_;
  bool amplitude_;
};

// Each vibrator is installed before a fresh App's first vibration asks the platform for it.
class VibrationTest : public EngineTest {
 protected:
  // The caller and the platform share one object, so a test can read the recorded calls
  // afterwards. Calling this again within a test, as the table loop does, starts over with an
  // empty list.
  std::shared_ptr<RecordingVibrator> Install(bool present, bool amplitude) {
    auto vibrator = std::make_shared<RecordingVibrator>(present, amplitude);
    engine::Platform::SetVibrator(vibrator);
    RestartApp();
    return vibrator;
  }
  void TearDown() override {
    engine::Platform::SetVibrator(nullptr);
    engine::PlayerPrefs::DeleteAll();
    EngineTest::TearDown();
  }
};

TEST_F(VibrationTest, AmplitudeControlDecidesTheCall) {
  struct Case {
    bool amplitudeControl;
    int amplitude;
    const char* call;
  };
  // With amplitude control, 0 falls back to the plain call, 80 passes through and 999 is capped at
  // 255. Without it the amplitude is dropped, so 80 also ends as the plain 50 ms call.
  const Case cases[] = {{true, 0, "vibrate 50"},
                        {true, 80, "oneshot 50 80"},
                        {true, 999, "oneshot 50 255"},
                        {false, 80, "vibrate 50"}};
  for (const Case& test : cases) {
    auto vibrator = Install(true, test.amplitudeControl);
    Vibration::Vibrate(50, test.amplitude);
    EXPECT_EQ(vibrator->calls, std::vector<std::string>{test.call}) << test.amplitude;
  }
}

TEST_F(VibrationTest, CancelFirstWhenAsked) {
  auto vibrator = Install(true, true);
  Vibration::Vibrate(30, 0, true);
  EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"cancel", "vibrate 30"}));
}

TEST_F(VibrationTest, NoVibratorOrSwitchedOffIgnoresEverything) {
  auto absent = Install(false, true);
  Vibration::Vibrate(50, 100, true);
  EXPECT_TRUE(absent->calls.empty());
  EXPECT_FALSE(Vibration::HasVibrator());

  auto present = Install(true, true);
  // A stored 0 silences Vibrate and Cancel alike, even though this vibrator is present.
  engine::PlayerPrefs::SetInt("Vibration.Enabled", 0);
  Vibration::Vibrate(50);
  Vibration::Cancel();
  EXPECT_TRUE(present->calls.empty());
}

TEST_F(VibrationTest, DesktopReportsNoVibrator) {
  engine::Platform::SetVibrator(nullptr);
  EXPECT_FALSE(Vibration::HasVibrator());
  EXPECT_FALSE(Vibration::HasAmplfire());
}

}  // namespace
