/*
 * Checks the win screen from the finish to its return home: the claim advert that multiplies the
 * gems, the row of three foods, the timed entrance and the ways of leaving. The fixture writes the
 * level, reward and food straight into PlayInfo, the profile and the advert config, and the screen
 * reads them when it opens, so they have to be set before Open. Frames moves the screen and the
 * scripted advert together, while Seconds is used where no advert is open. Leaving is delayed
 * while gems are on show, so several tests check the state on both sides of that delay.
 */
#include "screens/State_Win.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/InfrastructureConfig.h"
#include "engine/platform/SaveWriter.h"
#include "engine/ui/Text.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"
#include "services/Ad.h"
#include "services/ScriptedAdProvider.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"

namespace {

class State_WinTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Infrastructure::Ad::Initialize(ads);
    Infrastructure::Profile::SetLevel(5);
    // With this multiplier the 40 gems set below become 120 after a claim, and the button reads
    // "CLAIM x3".
    Infrastructure::Config::AdPlaces().campaignWinClaim.reward = 3;
    Oro::PlayInfo::level().number = 4;
    Oro::PlayInfo::result().reward.gems = 40;
  }

  // Steps frames with the scripted adverts counting down between them.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      ads->Tick();
    }
  }

  std::shared_ptr<Infrastructure::ScriptedAdProvider> ads =
      std::make_shared<Infrastructure::ScriptedAdProvider>();
};

TEST_F(State_WinTest, ClaimMultipliesThePaidGemsOnceAndSwapsInTheNextButton) {
  // The screen does not pay the base reward itself, so it is put in the profile here. The claim
  // then adds only the missing 80: 40 + 80 = 120.
  Infrastructure::Profile::EarnGems(40, "test", "paid at the win");
  auto* win = Open<State_Win>();
  Frames(60 * 5);
  EXPECT_EQ(win->adButton->gameObject()->GetComponentInChildren<engine::Text>()->text, "CLAIM x3");
  ASSERT_TRUE(Tap("#Claim"));
  Frames(Infrastructure::ScriptedAdProvider::kShowFrames + 2);
  EXPECT_EQ(Oro::PlayInfo::result().reward.gems, 120);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 120);
  EXPECT_FALSE(win->adButton->gameObject()->activeSelf());
  // The next button takes the claim button's place and needs these frames before it accepts a
  // touch.
  Frames(90);
  EXPECT_TRUE(Tap("#Next"));
  // A second request to leave while the first is under way; it must neither pay again nor open
  // another screen.
  Back();
  Frames(60 * 3);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 120) << "leaving pays nothing more";
  EXPECT_EQ(engine::TypeNameOf(*Brevon::GameManager::CurrentState()), "State_Main");
}

TEST_F(State_WinTest, AFailedClaimLeavesTheButtonUsableAndTheGemsAsTheyWere) {
  auto* win = Open<State_Win>();
  Frames(60 * 5);
  ads->SetNext(Infrastructure::ScriptedAdProvider::Outcome::Failed);
  ASSERT_TRUE(Tap("#Claim"));
  Frames(Infrastructure::ScriptedAdProvider::kShowFrames + 2);
  EXPECT_EQ(Oro::PlayInfo::result().reward.gems, 40);
  EXPECT_TRUE(win->adButton->interactable);
  EXPECT_TRUE(Tap("#NoThanks"));
  // Flushing finishes the pending write, so that the log line can be checked right away.
  engine::SaveWriter::Flush();
  EXPECT_TRUE(Logged("[Profile] Saved"));
}

TEST_F(State_WinTest, LeavingTwiceLeavesOnceAfterTheGemsHaveFlown) {
  auto* win = Open<State_Win>();
  Frames(60 * 5);
  EXPECT_TRUE(Tap("#NoThanks"));
  // Together with the tap above, these make three requests to leave. The first one's delay must
  // stand: the screen is still there 0.2 seconds before it ends and gone 0.1 seconds after, with a
  // single home screen on the stack.
  win->Back();
  Back();
  Seconds(State_Win::kLeaveWithGemsSeconds - 0.2);
  EXPECT_EQ(Brevon::GameManager::CurrentState(), win);
  Seconds(0.3);
  EXPECT_EQ(engine::TypeNameOf(*Brevon::GameManager::CurrentState()), "State_Main");
  EXPECT_EQ(Brevon::GameManager::typeStack().size(), 1u);
}

TEST_F(State_WinTest, NoGemsMeansNoOfferAndLeavingAtOnce) {
  Oro::PlayInfo::result().reward.gems = 0;
  auto* win = Open<State_Win>();
  EXPECT_FALSE(win->rewardGemsHolder->activeSelf());
  EXPECT_FALSE(win->adButton->gameObject()->activeSelf());
  EXPECT_TRUE(win->nextButton->gameObject()->activeSelf());
  win->Back();
  // With no gems to fly there is no delay, so two frames are enough to be home.
  Step(2);
  EXPECT_EQ(engine::TypeNameOf(*Brevon::GameManager::CurrentState()), "State_Main");
}

TEST_F(State_WinTest, NoOfferUpToTheRewardedMinimumLevel) {
  // The gate is strict: level 4 with a minimum of 4 gets no offer, while level 5 does.
  Infrastructure::Config::AdPlaces().rewardedMinLevel = 4;
  EXPECT_FALSE(Open<State_Win>()->adButton->gameObject()->activeSelf());
  Oro::PlayInfo::level().number = 5;
  EXPECT_TRUE(Open<State_Win>()->adButton->gameObject()->activeSelf());
}

TEST_F(State_WinTest, TheFoodRowShowsTheSetOfThreeCollectedSoFar) {
  Oro::PlayInfo::result().grabFoods = 1;
  struct Case {
    int foodId;
    int food;
    int collected;
  };
  // A set holds three foods, and the expected count is the profile's foods less the set's first
  // id. For food 7 the set starts at 5, so 8 foods give 8 - 5 = 3 collected; for food 5, 5 foods
  // give 0; for food 1, 2 foods give 1.
  for (const Case& c : {Case{5, 5, 0}, Case{7, 8, 3}, Case{1, 2, 1}}) {
    Oro::PlayInfo::foodId() = c.foodId;
    Oro::Profile::SetFoods(c.food);
    auto* win = Open<State_Win>();
    ASSERT_EQ(win->foodViews.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const State_Win::FoodView& view = win->foodViews[i];
      const bool got = i < c.collected;
      EXPECT_EQ(view.tick->activeSelf(), got) << c.food << " entry " << i;
      EXPECT_EQ(view.back->GetChild(0)->gameObject()->activeSelf(), got);
      EXPECT_EQ(view.foodImage->color.a, got ? 1.0f : 0.0f);
      // Integer division finds the set: 7 / 4 * 4 + 1 = 5, so the entries show foods 5, 6 and 7.
      // Ids that are multiples of 4 belong to no set.
      EXPECT_EQ(view.foodImage->sprite,
                Oro::Factory::Followeds::GetSprite(c.foodId / 4 * 4 + 1 + i));
    }
  }
  Oro::PlayInfo::foodId() = 0;
  EXPECT_FALSE(Open<State_Win>()->foodsViewHolder->activeSelf()) << "a gem-rush level";
}

// No dead pause: confetti over the finish at once, the panel comes in over raining confetti with
// its foods popping in one by one and the gems counting up once shown, and leaving sends the
// elements off before the next level.
TEST_F(State_WinTest, TheWaitsAreFilledFromTheFinishToTheNextLevel) {
  Oro::PlayInfo::result().grabFoods = 1;
  Oro::PlayInfo::foodId() = 1;
  Oro::Profile::SetFoods(3);
  auto* win = Open<State_Win>();
  Step();
  ASSERT_NE(win->confetti, nullptr);
  EXPECT_GT(win->confetti->pieces().size(), 100u) << "shot over the finish line";
  EXPECT_FALSE(win->confetti->raining());
  const auto* count = Find("#Reward/Count")->GetComponent<engine::Text>();
  Seconds(State_Win::kShowAfterSeconds);
  EXPECT_TRUE(win->confetti->raining());
  EXPECT_EQ(count->text, "0") << "counted only where it is seen";
  EXPECT_EQ(win->foodViews[2].foodImage->transform()->localScale().x, 0) << "waits for its turn";
  // The entries start one gap apart, so this covers the last one's turn and the time its pop
  // takes.
  Seconds(4 * State_Win::kFoodPopGap + 0.4);
  for (const auto& view : win->foodViews) {
    EXPECT_EQ(view.foodImage->transform()->localScale().x, 1) << "popped in";
  }
  Seconds(2);
  EXPECT_EQ(count->text, "40");
  // Counted just before the tap, so that the new burst can be told apart from the rain already
  // falling.
  const size_t raining = win->confetti->pieces().size();
  ASSERT_TRUE(Tap("#NoThanks"));
  EXPECT_GT(win->confetti->pieces().size(), raining + 100) << "the press answers at once";
  // Just past the moment the elements start to leave, but before the screen itself is replaced.
  Seconds(State_Win::kHideAfterSeconds + 0.1);
  const auto* title = Find("#Title")->GetComponent<Brevon::UiShowHide>();
  EXPECT_FALSE(title->Visible()) << "the screen's elements are on their way out";
  EXPECT_EQ(Brevon::GameManager::CurrentState(), win);
}

TEST_F(State_WinTest, AScreenLeftBeforeItShowedNeverShowsItsElements) {
  Open<State_Win>();
  Seconds(0.2);
  Back();
  // Home may replace the screen and destroy the title during the wait. The Ref then tests false,
  // which a raw pointer would not, and a title that is gone passes as well as a hidden one.
  const engine::Ref<Brevon::UiShowHide> title = Find("#Title")->GetComponent<Brevon::UiShowHide>();
  Seconds(State_Win::kShowAfterSeconds);
  EXPECT_TRUE(!title || !title->Visible());
  EXPECT_EQ(engine::TypeNameOf(*Brevon::GameManager::CurrentState()), "State_Main");
}

}  // namespace
