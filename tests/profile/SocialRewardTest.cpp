/*
 * Checks that the social page reward is paid once and that the claim survives a killed process.
 */
#include "profile/SocialReward.h"

#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/platform/IntentsDouble.h"

namespace {

class SocialRewardTest : public ProfileFixture, protected IntentsInstalled {};

TEST_F(SocialRewardTest, TheSocialPagePaysFiftyGemsOnceAcrossARestart) {
  Launch();
  StepUntilLogged("Invoked first session", 10);
  EXPECT_EQ(Oro::SocialReward::Claim(), 50);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 50);
  ASSERT_EQ(intents->urls.size(), 1u);
  EXPECT_EQ(intents->urls[0], Oro::Config::Socials().socialPageUrl);

  // Killed without a quit save, so the claim and its gems must have been stored before this point.
  Relaunch(false);
  Launch();
  StepUntilLogged("Loaded player profile", 10);
  EXPECT_TRUE(Oro::SocialReward::Claimed());
  EXPECT_EQ(Oro::SocialReward::Claim(), 0);
  EXPECT_EQ(Infrastructure::Profile::Gems(), 50);
}

}  // namespace
