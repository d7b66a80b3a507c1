/*
 * Checks rating the app and opening addresses at two levels. The first two tests call RateUs
 * against the installed intents double and read the views and addresses it recorded. The other two
 * call the real desktop intents and steer them through the PATH variable. PATH belongs to the
 * whole process, so both tests save it first and put it back after their calls.
 */
#include "framework/SocialAndSharing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EngineTest.h"
#include "TempFolder.h"
#include "engine/platform/DesktopIntents.h"
#include "engine/platform/IntentsDouble.h"

namespace {

class SocialAndSharingTest : public EngineTest, protected IntentsInstalled {};

TEST_F(SocialAndSharingTest, RatingViewsTheAppInTheStoreApp) {
  Brevon::SocialAndSharing::RateUs();
  EXPECT_EQ(intents->views,
            std::vector<std::string>{"com.android.vending market://details?id=com.brevon.oro"});
  EXPECT_TRUE(intents->urls.empty());
}

TEST_F(SocialAndSharingTest, RatingWithoutAStoreAppFallsBackToTheStoresWebPage) {
  intents->storeInstalled = false;
  Brevon::SocialAndSharing::RateUs();
  ASSERT_EQ(intents->urls.size(), 1u);
  EXPECT_EQ(intents->urls[0],
            std::string(Brevon::SocialAndSharing::kStoreWebDetails) + "com.brevon.oro");
}

// The desktop has no store app and, without an opener on the PATH, only logs the address.
TEST_F(SocialAndSharingTest, TheDesktopLogsAddressesAndNeedsAnOpener) {
  // The value is copied before setenv, which may invalidate the pointer getenv gave. An unset PATH
  // gives null, which a std::string must not be built from.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  engine::DesktopIntents desktop;
  EXPECT_FALSE(desktop.View("com.android.vending", "market://details?id=x"));
  EXPECT_FALSE(desktop.OpenURL("https://example.invalid/page?id=1;rm -rf"));
  EXPECT_TRUE(Logged("[Intent] Open https://example.invalid/page?id=1;rm -rf"));
  EXPECT_TRUE(Logged("[Intent] No desktop opener"));
  setenv("PATH", path.c_str(), 1);
}

// With an opener on the PATH, the desktop hands it the address unless told to only log.
TEST_F(SocialAndSharingTest, AnOpenerIsUsedOnlyWhenTheIntentsMayUseIt) {
  TempFolder folder;
  const auto marker = folder.root() / "opened";
  {
    std::ofstream opener(folder.root() / "xdg-open");
    // The script uses only shell built-ins, so it runs although PATH holds nothing but this
    // folder.
    opener << "#!/bin/sh\necho \"$1\" >> " << marker.string() << "\n";
  }
  std::filesystem::permissions(folder.root() / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", folder.root().c_str(), 1);
  // The log-only call goes first, while a missing marker still proves that no opener ran.
  EXPECT_FALSE(engine::DesktopIntents(false).OpenURL("https://example.invalid/logged"));
  EXPECT_TRUE(Logged("[Intent] Open https://example.invalid/logged"));
  EXPECT_FALSE(std::filesystem::exists(marker));
  EXPECT_TRUE(engine::DesktopIntents().OpenURL("https://example.invalid/opened"));
  setenv("PATH", path.c_str(), 1);
  // The marker is read at once, so the test counts on OpenURL returning after the opener has
  // written it.
  std::ifstream opened(marker);
  std::string line;
  std::getline(opened, line);
  EXPECT_EQ(line, "https://example.invalid/opened");
}

}  // namespace
