#include "screens/Popup_Worlds.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/OroConfig.h"
#include "engine/platform/IntentsDouble.h"

namespace {

class Popup_WorldsTest : public ScreenTest, protected IntentsInstalled {};

// Once the player has seen the studio's page, the social button opens it again.
TEST_F(Popup_WorldsTest, TheSocialButtonOpensTheStudiosPage) {
  Oro::Profile::SetDidCheckInstagram(true);
  Open<Popup_Worlds>();
  Seconds(1.5);
  EXPECT_FALSE(Find("#Panel/Facebook")->activeSelf());
  ASSERT_TRUE(Tap("#Panel/Instagram"));
  ASSERT_EQ(intents->urls.size(), 1u);
  EXPECT_EQ(intents->urls[0], Oro::Config::Socials().socialPageUrl);
}

}  // namespace
