/*
 * Checks when the rating prompt opens and when sending a rating leads to the store. The fixture
 * replaces the prompt with a stub that counts openings and keeps the continuation, so a test
 * closes the prompt by calling onClose. Joy and the current rating live in Rateus itself and are
 * set through its static calls.
 */
#include "services/Rateus.h"

#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "engine/platform/IntentsDouble.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

class RateusTest : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    Rateus::OpenPrompt() = [this](Rateus::Action next) {
      ++prompts;
      // Kept and not run, so a test can tell a continuation that waits for the prompt from one
      // that ran at once.
      onClose = std::move(next);
    };
  }
  // One arrival on the home screen after a run that paid.
  void HappyMoment() {
    Rateus::AddJoy(1);
    Rateus::CheckJoy([this] { ++continued; });
  }

  int prompts = 0;
  int continued = 0;
  Rateus::Action onClose;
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
