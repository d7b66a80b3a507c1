/*
 * Drives the rating prompt the way the game raises it: the fixture installs the prompt, sets the
 * joy value and lets the service open the popup. The tests then choose stars, send or close, and
 * check whether the store was opened and the game continued. The continuation must run once per
 * prompt, whichever way it ends.
 */
#include "screens/Popup_Rateus.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/IntentsDouble.h"
#include "screens/RateusPrompt.h"
#include "services/Rateus.h"

namespace {

class Popup_RateusTest : public ScreenTest, protected IntentsInstalled {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Rateus::Prompt::Install(std::make_shared<RateusPrompt>());
    Rateus::SetJoy(3);
    Rateus::CheckJoy([this] { ++continued; });
    // The service opened the popup, not the fixture's Open, so the screen has to be picked up from
    // the stack for paths to resolve.
    screen = Brevon::GameManager::CurrentPopup();
    Seconds(1.5);
  }
  // How far right of the panel's middle the element's middle is.
  float RightOfMiddle(const std::string& path) {
    const auto middle = [this](const std::string& of) {
      // World coordinates make elements with different parents comparable.
      return Find(of)->GetComponent<engine::RectTransform>()->GetWorldCenter().x;
    };
    return middle(path) - middle("#Panel");
  }
  int StarsShown() {
    int shown = 0;
    for (int star = 1; star <= 5; ++star) {
      // Adds 1 for each filled star, so after a tap on Star2 the sum is 2.
      shown += Find("#Panel/Stars/Star" + std::to_string(star) + "/Full")->activeSelf();
    }
    return shown;
  }

  int continued = 0;
};

TEST_F(Popup_RateusTest, TwoStarsSentCloseWithoutTheStore) {
  ASSERT_NE(dynamic_cast<Popup_Rateus*>(screen), nullptr);
  EXPECT_EQ(StarsShown(), 0);
  EXPECT_FALSE(Find("#Panel/Send")->activeSelf());
  EXPECT_NEAR(RightOfMiddle("#Panel/Close"), 0.0f, 1.0f) << "alone in the middle of its row";
  Tap("#Panel/Stars/Star2");
  EXPECT_EQ(StarsShown(), 2);
  // Gives the row time to rearrange once Send has appeared; Close moves left to make room for it.
  Seconds(0.1);
  EXPECT_LT(RightOfMiddle("#Panel/Close"), -100.0f) << "beside the send button";
  EXPECT_GT(RightOfMiddle("#Panel/Send"), 100.0f);
  EXPECT_EQ(Find("#Panel/Close/Label")->GetComponent<engine::Text>()->text, "LATER");
  Seconds(1.5);
  ASSERT_TRUE(Tap("#Panel/Send"));
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(intents->views.empty());
}

TEST_F(Popup_RateusTest, FiveStarsSentOpenTheStoreAndEndThePrompt) {
  Tap("#Panel/Stars/Star5");
  Seconds(1.5);
  Tap("#Panel/Send");
  EXPECT_EQ(intents->views.size(), 1u);
  EXPECT_EQ(continued, 1);
  // The same joy value opened the popup in SetUp; after a sent rating it must no longer do so.
  Rateus::SetJoy(3);
  Rateus::CheckJoy([this] { ++continued; });
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr) << "never asked again";
}

TEST_F(Popup_RateusTest, ClosingWithoutChoosingKeepsThePromptAlive) {
  Back();
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Rateus::Current(), 0);
}

}  // namespace
