/*
 * Opens the chest popup with a fixed gem reward, taps the chest and reads what follows from the
 * profile, the popup stack and the chest's moving parts. The fixture's callback counts payouts, so
 * a double payment shows in that count or in the gem balance. Timing carries the tests: each lets
 * 1.5 seconds pass before its first tap.
 */
#include "screens/Popup_Chest.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "screens/Popup_Rewards.h"
#include "screens/ScreenStack.h"

namespace {

class Popup_ChestTest : public ScreenTest {
 protected:
  Popup_Chest* OpenWith(int gems) {
    Oro::Model::Reward reward;
    // The amount fills both later entries, so the payout is predictable: OpenWith(80) gives {100,
    // 80, 80} and the test reads exactly 80 gems.
    reward.chanceGems = {100, gems, gems};
    auto* chest = Brevon::GameManager::OpenPopup<Popup_Chest>();
    chest->Setup(reward, "test", [this] { ++paid; });
    screen = chest;
    return chest;
  }
  int paid = 0;
};

TEST_F(Popup_ChestTest, TheChestStaysUntilItHasPaidOnceAndClosesASecondLater) {
  auto* chest = OpenWith(80);
  Seconds(1.5);
  Back();
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), chest) << "the back key cannot skip the chest";
  ASSERT_TRUE(Tap("#Panel/Chest"));
  EXPECT_EQ(Infrastructure::Profile::Gems(), 80);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(chest->button->interactable);
  auto* rewards = dynamic_cast<Popup_Rewards*>(Brevon::GameManager::CurrentPopup());
  ASSERT_NE(rewards, nullptr) << "the payout is presented over the chest";
  EXPECT_EQ(rewards->gemsLabel->text, "+80");
  EXPECT_FALSE(rewards->heroContent->activeSelf());
  // The two waits bracket the one-second close: the chest is still open 0.9 seconds after the tap
  // and gone after 1.1.
  Seconds(0.9);
  EXPECT_TRUE(ScreenStack::IsOpen(chest));
  Seconds(0.2);
  EXPECT_FALSE(ScreenStack::IsOpen(chest));
  // The chest leaves from beneath the reward popup, which must remain alone on the stack.
  EXPECT_EQ(Brevon::GameManager::stateStack(), std::vector<Brevon::GameState*>{rewards});
  Back();
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 80) << "paid once";
}

TEST_F(Popup_ChestTest, AChestOpenedWithoutARewardSaysSoAndCanBeLeft) {
  ExpectError("Opened without a reward");
  Open<Popup_Chest>();
  Seconds(1.5);
  Tap("#Panel/Chest");
  EXPECT_EQ(Infrastructure::Profile::Gems(), 0);
  Back();
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
}

// The daily chest opens as the board's do: its lid flies up and the gems rise out of it.
TEST_F(Popup_ChestTest, TheChestOpensWithTheGemsRisingOutOfIt) {
  OpenWith(35);
  Seconds(1.5);
  const auto part = [this](const std::string& name) {
    return Find("#Panel/Chest/" + name)->transform();
  };
  // Read before the tap, because the opening moves the lid and the later check is relative to this
  // resting height.
  const float closedLid = part("Lid")->localPosition().y;
  ASSERT_TRUE(Tap("#Panel/Chest"));
  EXPECT_FALSE(Find("#Panel/Hint")->activeSelf()) << "no more asking to tap";
  Seconds(0.3);
  EXPECT_GT(part("Lid")->localPosition().y, closedLid + 30);
  Seconds(0.2);
  EXPECT_TRUE(part("Reward")->gameObject()->activeSelf());
  EXPECT_GT(part("Reward")->localPosition().y, 60);
  EXPECT_EQ(part("Reward/Amount/Text")->gameObject()->GetComponent<engine::Text>()->text, "+35");
}

}  // namespace
