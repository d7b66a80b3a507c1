#include "screens/State_Win.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/InfrastructureConfig.h"
#include "engine/ui/Text.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"
#include "services/Ad.h"
#include "services/ScriptedAdProvider.h"

namespace {

class State_WinTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Infrastructure::Ad::Initialize(ads);
    Infrastructure::Profile::SetLevel(5);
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
  Infrastructure::Profile::EarnGems(40, "test", "paid at the win");
  auto* win = Open<State_Win>();
  Frames(60 * 5);
  EXPECT_EQ(win->adButton->gameObject()->GetComponentInChildren<engine::Text>()->text, "CLAIM x3");
  ASSERT_TRUE(Tap("#Claim"));
  Frames(Infrastructure::ScriptedAdProvider::kShowFrames + 2);
  EXPECT_EQ(Oro::PlayInfo::result().reward.gems, 120);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 120);
  EXPECT_FALSE(win->adButton->gameObject()->activeSelf());
  Frames(90);
  EXPECT_TRUE(Tap("#Next"));
  Back();
  Frames(60 * 3);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 120) << "leaving pays nothing more";
  EXPECT_EQ(engine::TypeNameOf(*Brevon::GameManager::CurrentState()), "State_Main");
}

}  // namespace
