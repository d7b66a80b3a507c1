/*
 * Opens the chest popup with a reward of known size and follows it from the tap to its closing.
 * The chest holds the player until it has paid, pays a single time and then leaves by itself.
 * Without a reward it reports an error and lets the player go back.
 */
#include "screens/Popup_Chest.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"

namespace {

class Popup_ChestTest : public ScreenTest {
 protected:
  Popup_Chest* OpenWith(int gems) {
    Oro::Model::Reward reward;
    // Equal bounds leave no room for chance, so a test can expect the exact amount.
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
  Tap("#Panel/Chest");
  EXPECT_EQ(Infrastructure::Profile::Gems(), 80);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Find("#Panel/Chest/Reward")->GetComponent<engine::Text>()->text, "+80");
  // The checks at 0.9 and 1.1 seconds enclose the one-second delay.
  Seconds(0.9);
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), chest);
  Seconds(0.2);
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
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

}  // namespace
