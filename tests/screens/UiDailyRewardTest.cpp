/*
 * Runs the daily reward's button against a device clock that the test controls, from the countdown
 * through the chest to the payout. Start sets the clock, initializes the timers and creates the
 * widget, and it is called again after a relaunch to build a fresh one. Wait keeps the stored time
 * in step with the clock, so that the second Start goes on from there and does not jump back.
 */
#include "screens/UiDailyReward.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/OroConfig.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/platform/DeviceClock.h"
#include "framework/Timer.h"
#include "screens/Popup_Chest.h"
#include "screens/Popup_Confirm.h"
#include "screens/Popup_Rewards.h"
#include "services/DailyReward.h"

namespace {

// The daily reward's button on the canvas, on a device clock the test sets.
class UiDailyRewardTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Start();
  }
  void Start() {
    // The clock comes first because the timers work from its reading, and the widget comes last
    // because it shows a timer.
    engine::DeviceClock::Set(static_cast<double>(now));
    Brevon::Online::Timer::Initialize();
    auto prefab = engine::Resources::Load<engine::Prefab>("Widgets/DailyReward");
    widget = engine::Instantiate(prefab, Brevon::GameManager::Canvas()->transform());
    Step();
  }
  // Game time and the device clock move together; a relaunch goes on from the clock's reading.
  void Wait(int seconds) {
    Seconds(seconds);
    now = engine::DeviceClock::Now();
  }
  std::string Label() const {
    return widget->transform()->Find("Countdown")->gameObject()->GetComponent<engine::Text>()->text;
  }
  // Sends real pointer input at the target's centre. Press and release get a frame each, so that
  // the interface sees both.
  void TapAt(engine::GameObject* target) {
    const glm::vec2 centre =
        static_cast<engine::RectTransform*>(target->transform())->GetWorldCenter();
    engine::Input::PointerPress(centre);
    Step();
    engine::Input::PointerRelease(centre);
    Step();
  }
  Popup_Chest* Chest() const {
    return dynamic_cast<Popup_Chest*>(Brevon::GameManager::CurrentPopup());
  }

  std::int64_t now = 1'800'000'000;
  engine::GameObject* widget = nullptr;
};

TEST_F(UiDailyRewardTest, CountsDownToTheRewardAndSaysWhenItIsNotReady) {
  // One of the five seconds passes before the label is read, which leaves "00:04".
  Brevon::Online::Timer::Set(Oro::Config::DailyReward().timerId, 5);
  Wait(1);
  EXPECT_EQ(Label(), "00:04");
  TapAt(widget);
  EXPECT_EQ(Chest(), nullptr);
  auto* notReady = dynamic_cast<Brevon::Popup_Confirm*>(Brevon::GameManager::CurrentPopup());
  ASSERT_NE(notReady, nullptr);
  EXPECT_EQ(notReady->descLabel->text, UiDailyReward::kNotReadyText);
  EXPECT_TRUE(notReady->okButton->gameObject()->activeSelf());
  EXPECT_EQ(notReady->okLabel->text, Brevon::Popup_Confirm::kNoteOkText);
  EXPECT_FALSE(notReady->cancelButton->gameObject()->activeSelf());
  Seconds(1.5);
  TapAt(notReady->okButton->gameObject());
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  Wait(4);
  EXPECT_EQ(Label(), UiDailyReward::kReadyText);
}

// The countdown restarts when the chest pays: a chest left unpaid (the app killed) leaves the
// reward ready for the next run.
TEST_F(UiDailyRewardTest, TheCountdownRestartsOnlyWhenTheChestPays) {
  Brevon::Online::Timer::Set(Oro::Config::DailyReward().timerId, 1);
  Wait(2);
  TapAt(widget);
  ASSERT_NE(Chest(), nullptr);
  // Opening the chest has not used the reward up; it stays ready until the chest pays.
  EXPECT_TRUE(Oro::DailyReward::Ready());

  Relaunch(false);
  StartGame();
  // The relaunch ends the old widget, so Start has to replace the pointer before the next tap.
  Start();
  EXPECT_TRUE(Oro::DailyReward::Ready()) << "nothing was paid";
  TapAt(widget);
  ASSERT_NE(Chest(), nullptr);
  Seconds(1.5);
  // This tap pays the gems and restarts the countdown, which then shows the full 24 hours.
  TapAt(Chest()->button->gameObject());
  EXPECT_NE(dynamic_cast<Popup_Rewards*>(Brevon::GameManager::CurrentPopup()), nullptr);
  EXPECT_FALSE(Oro::DailyReward::Ready());
  EXPECT_EQ(Label(), "24:00:00");
  EXPECT_GT(Infrastructure::Profile::Gems(), 0);
}

}  // namespace
