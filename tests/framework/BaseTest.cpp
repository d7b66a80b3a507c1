/*
 * Checks the component base class, its message broadcast and the time helpers. Most tests create
 * objects in a fresh engine and move time on with Step, where 60 steps make one second, so delays
 * are checked by counting frames. A held PauseToken stops game time while the unscaled clocks run
 * on, which shows the clock a feature depends on.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "framework/Base.h"
#include "framework/IMessages.h"
#include "framework/Messages.h"
#include "framework/Utils.h"

using Brevon::Base;
using Brevon::Messages;
using engine::GameObject;

namespace {

class Plain : public Base {};

class BaseTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    base = GameObject::Create("base")->AddComponent<Plain>();
  }
  // The game object owns the component, so this pointer must not be used once the object or the
  // script is destroyed.
  Plain* base = nullptr;
};

TEST_F(BaseTest, DelayCallRunsAtOnceUpToAMillisecond) {
  // Up to 0.001 s the call happens inside DelayCall itself, so capturing a loop local by reference
  // is fine here.
  for (float seconds : {0.0f, 0.001f}) {
    bool called = false;
    base->DelayCall(seconds, [&] { called = true; });
    EXPECT_TRUE(called) << seconds;
  }
  bool later = false;
  base->DelayCall(0.002f, [&] { later = true; });
  EXPECT_FALSE(later);
  Step();
  EXPECT_TRUE(later);
}

TEST_F(BaseTest, DelayCallDiesWithDeactivationAndWithTheComponent) {
  int calls = 0;
  base->DelayCall(0.5f, [&] { ++calls; });
  // Switching the object off drops the pending call, and switching it on again does not bring it
  // back. The second call is lost with the script.
  base->gameObject()->SetActive(false);
  base->gameObject()->SetActive(true);
  base->DelayCall(0.5f, [&] { ++calls; });
  base->DestroyScript();
  Step(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(BaseTest, DelayCallWaitsInGameTime) {
  bool called = false;
  engine::PauseToken pause;
  pause.Hold();
  base->DelayCall(0.1f, [&] { called = true; });
  Step(60);
  EXPECT_FALSE(called);
  pause.Release();
  // Six frames are 0.1 s give or take rounding; the seventh puts the delay clearly behind.
  Step(7);
  EXPECT_TRUE(called);
}

TEST_F(BaseTest, VisibleFollowsTheObjectsOwnActiveFlag) {
  GameObject* child = GameObject::Create("child", base->transform());
  auto* childBase = child->AddComponent<Plain>();
  base->SetVisible(false);
  EXPECT_FALSE(base->Visible());
  // The child is hidden through its parent, but Visible reads the child's own flag.
  EXPECT_TRUE(childBase->Visible());
  EXPECT_EQ(base->rectTransform(), nullptr);
  EXPECT_EQ(childBase->parentRectTransform(), nullptr);
}

TEST_F(BaseTest, DestroySelfRemovesTheObjectAfterTheDelay) {
  // A Ref turns false when its object is destroyed, which a raw pointer cannot show. The delay of
  // 0.25 s is 15 frames, between the checks at 10 and 20.
  engine::Ref<GameObject> object = base->gameObject();
  base->DestroySelf(0.25f);
  Step(10);
  EXPECT_TRUE(object);
  Step(10);
  EXPECT_FALSE(object);
}

enum class Kind { Explode = 1, Other = 2 };

class Receiver : public Base, public Brevon::IMessages {
 public:
  std::vector<std::string> heard;
  void OnMessage(const Messages::Param& param) override {
    if (param.Is(Kind::Explode)) heard.push_back(param.As<std::string>());
  }
};

TEST_F(BaseTest, BroadcastReachesReceiversBelowTheSender) {
  auto* top = base->gameObject()->AddComponent<Receiver>();
  auto* below = GameObject::Create("child", base->transform())->AddComponent<Receiver>();
  auto* outside = GameObject::Create("outside")->AddComponent<Receiver>();
  GameObject::Create("silent", base->transform());
  Messages::Broadcast(*base, Kind::Explode, std::string("boom"));
  Messages::BroadcastMessage(*base, Kind::Other, std::string("ignored"));
  // The number equals Kind::Explode, but Is also compares the type, so nobody hears this one.
  Messages::Broadcast(*base, 1, std::string("an int is not the kind"));
  EXPECT_EQ(top->heard, std::vector<std::string>{"boom"});
  EXPECT_EQ(below->heard, std::vector<std::string>{"boom"});
  EXPECT_TRUE(outside->heard.empty());
}

TEST(MessagesParamTest, AsGivesEmptyForNoneAndThrowsOnAnotherType) {
  Messages::Param empty;
  // A param without a kind matches 0, and reading its missing value gives a default instead of
  // throwing.
  EXPECT_TRUE(empty.Is(0));
  EXPECT_EQ(empty.As<engine::Transform*>(), nullptr);
  Messages::Param number{Kind::Explode, 5};
  EXPECT_THROW(number.As<std::string>(), std::bad_any_cast);
}

using UtilsTest = EngineTest;

TEST_F(UtilsTest, TimeToStringFormatsClockTexts) {
  struct Case {
    double time;
    int decimals;
    const char* text;
  };
  // Hours appear from 3600 s on: 3725.5 is 1 h, 2 min and 5.5 s. Rounding comes before the split
  // into units, so 59.6 carries into 01:00, and halves go up, 2.5 to 3. Negative times show as
  // zero, and 9 decimals print none.
  const Case cases[] = {
      {75, 0, "01:15"},   {3725.5, 1, "01:02:05.5"}, {59, 2, "00:59.00"},   {0, 3, "00:00.000"},
      {3599, 9, "59:59"}, {86399, 0, "23:59:59"},    {7.25, 2, "00:07.25"}, {59.6, 0, "01:00"},
      {2.5, 0, "00:03"},  {3.5, 0, "00:04"},         {-5, 0, "00:00"},      {59.996, 2, "01:00.00"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Brevon::Utils::TimeToString(test.time, test.decimals), test.text) << test.time;
  }
}

TEST_F(UtilsTest, StopWatchFrozenGameTimeKeepsOtherClocksRunning) {
  // Lets the clocks leave zero first, so the watch has to measure from its creation and not from
  // the engine's start.
  Step(10);
  engine::PauseToken pause;
  pause.Hold();
  auto watch = Brevon::Utils::StopWatch::Create();
  Step(30);
  EXPECT_FLOAT_EQ(watch.Timer(), 0.0f);
  EXPECT_NEAR(watch.UnscaledTimer(), 0.5f, 1e-4f);
  EXPECT_NEAR(watch.RealtimeTimer(), 0.5f, 1e-4f);
  pause.Release();
  Step(30);
  EXPECT_NEAR(watch.Timer(), 0.5f, 1e-4f);
  watch.Reset();
  EXPECT_FLOAT_EQ(watch.Timer(), 0.0f);
}

}  // namespace
