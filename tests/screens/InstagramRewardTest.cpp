/*
 * Clicks the Instagram reward button built from its prefab and checks the payout, the opened page,
 * the popup and the button's disappearance.
 */
#include "screens/InstagramReward.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/platform/IntentsDouble.h"
#include "screens/Popup_Rewards.h"

namespace {

class InstagramRewardTest : public ScreenTest, protected IntentsInstalled {
 protected:
  engine::GameObject* PlaceButton() {
    auto prefab = engine::Resources::Load<engine::Prefab>("Widgets/InstagramReward");
    engine::GameObject* button =
        engine::Instantiate(prefab, Brevon::GameManager::Canvas()->transform());
    // Gives the new button a frame to settle whether it shows, before a test looks at it.
    Step();
    return button;
  }
};

TEST_F(InstagramRewardTest, TheButtonPaysOnceAndIsGoneFromThenOn) {
  engine::GameObject* button = PlaceButton();
  ASSERT_TRUE(button->activeSelf());
  // Fires the click event directly, so no pointer input is needed.
  button->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(Infrastructure::Profile::Gems(), 50);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(intents->urls.size(), 1u);
  auto* rewards = dynamic_cast<Popup_Rewards*>(Brevon::GameManager::CurrentPopup());
  ASSERT_NE(rewards, nullptr);
  EXPECT_EQ(rewards->gemsLabel->text, "+50");
  EXPECT_FALSE(PlaceButton()->activeSelf()) << "a later screen's button stays hidden";
}

}  // namespace
