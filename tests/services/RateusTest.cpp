#include "services/Rateus.h"

#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "engine/platform/IntentsDouble.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

// Counts the prompts and keeps the continuation of the last one.
struct PromptDouble : Rateus::IPrompt {
  void Open(Rateus::Action next) override {
    ++prompts;
    onClose = std::move(next);
  }
  int prompts = 0;
  Rateus::Action onClose;
};

class RateusTest : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    Rateus::Prompt::Install(prompt);
  }
  // One arrival on the home screen after a run that paid.
  void HappyMoment() {
    Rateus::AddJoy(1);
    Rateus::CheckJoy([this] { ++continued; });
  }

  std::shared_ptr<PromptDouble> prompt = std::make_shared<PromptDouble>();
  int& prompts = prompt->prompts;
  Rateus::Action& onClose = prompt->onClose;
  int continued = 0;
};

TEST_F(RateusTest, TheThirdHappyMomentPromptsAndLowRatingsAskAgainSixLater) {
  HappyMoment();
  HappyMoment();
  EXPECT_EQ(prompts, 0);
  EXPECT_EQ(continued, 2);
  HappyMoment();
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(Rateus::Joy(), -3);
  EXPECT_EQ(continued, 2) << "the prompt runs the continuation when it closes";
  Rateus::SetCurrent(2);
  onClose();
  // Joy goes -2, -1, 0, 1, 2 over these five moments, still below 3; the sixth reaches 3 and
  // prompts again.
  for (int moment = 0; moment < 5; ++moment) HappyMoment();
  EXPECT_EQ(prompts, 1);
  HappyMoment();
  EXPECT_EQ(prompts, 2) << "Joy climbed from -3 back to 3";
}

TEST_F(RateusTest, APlayerWhoGaveMoreThanTwoStarsIsNeverAskedAgain) {
  // Joy is already high enough to prompt, so only the rating of 4 can hold the prompt back.
  Rateus::SetJoy(3);
  Rateus::SetCurrent(4);
  Rateus::CheckJoy([this] { ++continued; });
  EXPECT_EQ(prompts, 0);
  EXPECT_EQ(continued, 1);
}

TEST_F(RateusTest, ANewAppHasNoPromptAndGoesOnAtOnce) {
  RestartApp();
  Rateus::SetJoy(3);
  Rateus::CheckJoy([this] { ++continued; });
  EXPECT_EQ(prompts, 0) << "the earlier App's prompt is not asked";
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(Logged("[Rateus] No rating prompt is installed; not asked"));
}

TEST_F(RateusTest, SendingOpensTheStoreOnlyAboveTwoStars) {
  auto intents = std::make_shared<IntentsDouble>();
  engine::Platform::SetIntents(intents);
  Rateus::SetCurrent(2);
  Rateus::Send();
  EXPECT_TRUE(intents->views.empty());
  Rateus::SetCurrent(5);
  Rateus::Send();
  ASSERT_EQ(intents->views.size(), 1u);
  EXPECT_EQ(intents->views[0], "com.android.vending market://details?id=com.brevon.oro");
  // Takes the double out of the static slot so that later tests do not send to it.
  engine::Platform::SetIntents(nullptr);
}

}  // namespace
