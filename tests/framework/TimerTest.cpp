#include "framework/Timer.h"

#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "engine/platform/DeviceClock.h"

namespace {

using Brevon::Online::Timer;

// Timers on a device clock the test sets, in seconds since the Unix epoch.
class TimerTest : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    Start();
  }
  // The clock and the hidden "Timer" object that saves on pause and quit.
  void Start() {
    engine::DeviceClock::Set(static_cast<double>(now));
    Timer::Initialize();
  }
  // A new process on the same data folder, on the same clock.
  void Restart() {
    engine::Application::SendQuit();
    RestartApp();
    Start();
  }

  // Moves the device clock by that many seconds.
  void Move(std::int64_t seconds) {
    now += seconds;
    engine::DeviceClock::Set(static_cast<double>(now));
  }

  std::int64_t now = 1'800'000'000;
};

TEST_F(TimerTest, ANewTimerStartsNowAndAStoredOneKeepsItsDuration) {
  EXPECT_FALSE(Timer::Exist(7));
  EXPECT_EQ(Timer::GetRemainSeconds(7, 60), 60);
  EXPECT_TRUE(Timer::Exist(7));
  Timer::Set(1, 86400);
  Move(10);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 5), 86390);
  Move(86400);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 5), -10) << "negative once run out";
  Timer::Remove(1);
  EXPECT_FALSE(Timer::Exist(1));
}

TEST_F(TimerTest, TheCountdownGoesOnAcrossARestart) {
  Timer::Set(1, 3600);
  Restart();
  Move(600);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 5), 3000);
  ASSERT_EQ(Timer::data().size(), 1u);
  EXPECT_EQ(Timer::data()[0].startTime, Timer::kUnixEpochSeconds + 1'800'000'000 +
                                            engine::DeviceClock::LocalOffset(1'800'000'000));
}

// Setting the clock back neither restarts the countdown nor makes it longer: the time that
// had run stays run. A clock set ahead makes a countdown ready, as the device's time says.
TEST_F(TimerTest, AClockSetBackKeepsTheTimeThatHadRun) {
  Timer::Set(1, 86400);
  Move(3600);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 86400), 82800);
  Move(-(7 * 86400));
  EXPECT_EQ(Timer::GetRemainSeconds(1, 86400), 82800);
  Move(60);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 86400), 82740);
  Restart();
  Move(-86400);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 86400), 82740) << "a setback between runs counts too";
  Move(2 * 86400);
  EXPECT_LE(Timer::GetRemainSeconds(1, 86400), 0);
}

TEST_F(TimerTest, AClaimedCountdownSetBackDoesNotBecomeReadyAgain) {
  Timer::Set(1, 86400);
  Move(86400);
  ASSERT_LE(Timer::GetRemainSeconds(1, 86400), 0);
  Timer::Set(1, 86400);
  Move(-86400);
  EXPECT_EQ(Timer::GetRemainSeconds(1, 86400), 86400);
}

}  // namespace
