/*
 * Checks the static bridge between the game and the Java SDK in both directions, with a recorder
 * answering for Java. Outgoing calls go from the Ad, Analytics, RemoteConfig and PlayServices
 * groups to Java objects whose handles Initialize reads, in the order that gives them the numbers
 * 2 to 5 in the recorded calls. Incoming messages arrive by name with one text argument, are
 * parsed, and reach the subscribers of the matching event. A call needs its handle to get to Java,
 * so the tests run Initialize first and clear the record where they compare only later calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBridge.h"
#include "services/nimbra/OrvelNimbra.h"

using Bridge = OrvelNimbra::OrvelNimbra;
using Type = Bridge::AdType;

class OrvelNimbraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    java = std::make_shared<RecordingJavaBridge>();
    engine::JavaBridge::Install(java);
  }

  // Steps a frame after sending, so a handler has run, or the drop has been logged, before the
  // next message goes out.
  void Message(const std::string& name, const std::string& argument) {
    engine::JavaBridge::SendMessage("Nimbra", name, argument);
    Step();
  }

  std::shared_ptr<RecordingJavaBridge> java;
};

TEST_F(OrvelNimbraTest, StartUpReadsTheFourObjectsInOrder) {
  Bridge::Initialize();
  EXPECT_EQ(java->calls,
            (std::vector<std::string>{"FindClass(com.orvel.nimbra.Nimbra)", "Nimbra.initialize()",
                                      "field.ad", "field.analytics", "field.remoteConfig",
                                      "field.playServices"}));
  EXPECT_TRUE(Logged("[Nimbra] Initializing Nimbra..."));
  EXPECT_TRUE(Logged("[Nimbra] Initialized Nimbra"));
}

TEST_F(OrvelNimbraTest, AnEntryClassThrowingMidwayKeepsTheHandlesReadBefore) {
  // The throw comes at the third field, so the ad and analytics handles exist while those of
  // remote config and play services do not.
  java->failAt = "field.remoteConfig";
  ExpectError("Java threw at field.remoteConfig");
  Bridge::Initialize();
  java->calls.clear();
  Bridge::Ad::ShowRewarded();
  Bridge::Analytics::LevelStart("Campaign_1");
  Bridge::PlayServices::SignIn();
  // Without a handle the getter gives back the caller's fallback, and the SignIn above leaves no
  // trace in the record.
  EXPECT_EQ(Bridge::RemoteConfig::GetRemoteConfigValue("adplaces", "fallback"), "fallback");
  EXPECT_EQ(java->calls, (std::vector<std::string>{"ui thread", "2.showRewardedAd()",
                                                   "3.levelStart(Campaign_1)"}));
  EXPECT_TRUE(Logged("[Nimbra] Initialized Nimbra"));
}

TEST_F(OrvelNimbraTest, OutgoingCallsReachTheirJavaMethodsWithTheirArguments) {
  Bridge::Initialize();
  java->calls.clear();
  Bridge::Ad::LoadBanner();
  Bridge::Ad::HideBanner();
  Bridge::Ad::LoadInterstitial();
  Bridge::Analytics::SetUserProperty("market", "google");
  Bridge::Analytics::LevelEnd("Campaign_1", "win");
  Bridge::Analytics::EarnResource("gems", 50);
  Bridge::Analytics::SpendResource("keys", 3);
  Bridge::Analytics::AdShowRequest("Rewarded", "campaign_losing");
  Bridge::Analytics::AdShowFailed("Banner", "banner");
  Bridge::RemoteConfig::FetchRemoteConfig();
  Bridge::PlayServices::Load("oro.profile.data");
  Bridge::PlayServices::Save("oro.profile.data", "{}", "Automated saved data");
  // Ad calls are each handed to the UI thread first, while the other groups call directly. The
  // amounts arrive as Java longs, so 50 is recorded as 50L.
  EXPECT_EQ(java->calls,
            (std::vector<std::string>{
                "ui thread", "2.loadBannerAd()", "ui thread", "2.hideBannerAd()", "ui thread",
                "2.loadInterstitialAd()", "3.setUserProperty(market, google)",
                "3.levelEnd(Campaign_1, win)", "3.earnResource(gems, 50L)",
                "3.spendResource(keys, 3L)", "3.adShowRequest(Rewarded, campaign_losing)",
                "3.adShowFailed(Banner, banner)", "4.fetchRemoteConfig()",
                "5.load(oro.profile.data)", "5.save(oro.profile.data, {}, Automated saved data)"}));
}

TEST_F(OrvelNimbraTest, LogEventBuildsAHashMapAndReleasesItsStrings) {
  Bridge::Initialize();
  java->calls.clear();
  Bridge::Analytics::LogEvent("chest", {{"action", "open"}});
  // The map is object 6 and its two strings are 7 and 8. The strings can be released as soon as
  // put has taken them, since the map then refers to them itself, but the map has to live until
  // logEvent has been called.
  EXPECT_EQ(java->calls, (std::vector<std::string>{
                             "new java.util.HashMap",
                             "method put(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;",
                             "string action", "string open", "6.put(#7, #8)", "release 7",
                             "release 8", "3.logEvent(chest, #6)", "release 6"}));
}

TEST_F(OrvelNimbraTest, IncomingMessagesReachTheirSlots) {
  Bridge::Initialize();
  std::vector<std::string> heard;
  const engine::Subscription listening[] = {
      Bridge::Events::OnAdLoaded().Subscribe(
          [&](Type type) { heard.push_back("loaded " + std::to_string(int(type))); }),
      Bridge::Events::OnAdShowFailed().Subscribe(
          [&](Type type) { heard.push_back("show failed " + std::to_string(int(type))); }),
      Bridge::Events::OnPlayServiceSigninResult().Subscribe(
          [&](bool b) { heard.push_back(std::string("signed in ") + (b ? "true" : "false")); }),
      Bridge::Events::OnRemoteConfigFailed().Subscribe([&] { heard.push_back("remote failed"); }),
      Bridge::Events::OnPlayServiceLoadData().Subscribe(
          [&](const std::string& text) { heard.push_back("load " + std::to_string(text.size())); }),
  };
  // Ad type names are matched by exact case: "Rewarded" gives 2, while "rewarded" is unknown, is
  // logged, and still reaches the handler as 0.
  Message("OnAdLoaded", "Rewarded");
  Message("OnAdLoaded", "rewarded");
  Message("OnAdFailedToShow", "Interstitial");
  // Booleans ignore case, so "TRUE" is true; text that is neither word is logged and delivered as
  // false.
  Message("OnSignInResult", "TRUE");
  Message("OnSignInResult", "yes");
  Message("OnRemoteConfigFetchFailed", "timeout");
  // The handler gets the whole text, while the log line gives only its length.
  Message("OnLoadResult", std::string(500, 'x'));
  EXPECT_EQ(heard,
            (std::vector<std::string>{"loaded 2", "loaded 0", "show failed 3", "signed in true",
                                      "signed in false", "remote failed", "load 500"}));
  EXPECT_TRUE(Logged("[Nimbra] OnRemoteConfigFetchFailed timeout"));
  EXPECT_TRUE(Logged("[Nimbra] OnLoadResult : <500 characters>"));
  EXPECT_TRUE(Logged("Unknown ad type \"rewarded\""));
  EXPECT_TRUE(Logged("OnSignInResult expects true or false, not \"yes\""));
}

TEST_F(OrvelNimbraTest, EveryHandlerHearsAndACallbackNoneHearsDrops) {
  Bridge::Initialize();
  int first = 0, second = 0;
  auto firstHeard = Bridge::Events::OnAdClosed().Subscribe([&](Type) { ++first; });
  auto secondHeard = Bridge::Events::OnAdClosed().Subscribe([&](Type) { ++second; });
  // Both handlers hear the first message, only the second hears the next, and neither hears the
  // third, which leaves the counts at 1 and 2.
  Message("OnAdClosed", "Rewarded");
  firstHeard.Reset();
  Message("OnAdClosed", "Rewarded");
  secondHeard.Reset();
  Message("OnAdClosed", "Rewarded");
  // A name the bridge does not know gets a log line of its own, different from that of a known
  // event without handlers.
  Message("OnAdExploded", "Rewarded");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_TRUE(Logged("[Nimbra] OnAdClosed has no handler; dropped"));
  EXPECT_TRUE(Logged("[Nimbra] Unknown message OnAdExploded : Rewarded; ignored"));
}
