/*
 * Checks the adapters that turn SDK messages into callbacks for sign-in, load and save and for the
 * remote config fetch. A request takes a callback and calls Java; the matching message, sent
 * through the bridge, then completes it with a result. Later answers to the same request are
 * logged and dropped. A load needs an earlier sign-in answered with true; otherwise it is answered
 * at once and Java is not called. The last tests cover installing the adapters and a start with
 * sign-in refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBridge.h"
#include "profile/ProfileFixture.h"
#include "services/desktop/DesktopSdk.h"
#include "services/nimbra/Analytics.h"
#include "services/nimbra/OrvelNimbra.h"
#include "services/nimbra/PlayServices.h"

using OrvelNimbra::PlayServices;

namespace {

// The games-service adapter on a recording Java bridge.
class PlayServicesTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    java = std::make_shared<RecordingJavaBridge>();
    engine::JavaBridge::Install(java);
    OrvelNimbra::OrvelNimbra::Initialize();
    // Drops the start-up calls, so the tests compare only what the adapter itself sends.
    java->calls.clear();
  }

  void Message(const std::string& name, const std::string& argument) {
    engine::JavaBridge::SendMessage("Nimbra", name, argument);
    Step();
  }

  // Makes the request before sending the answer, so the callback is in place when the message
  // arrives.
  void SignIn(const std::string& answer) {
    services.SignIn([this](bool result) { signIns.push_back(result); });
    Message("OnSignInResult", answer);
  }

  void Load() {
    services.Load([this](std::optional<std::string> text) { loads.push_back(text); });
  }

  std::shared_ptr<RecordingJavaBridge> java;
  PlayServices services;
  std::vector<bool> signIns;
  std::vector<std::optional<std::string>> loads;
};

TEST_F(PlayServicesTest, ALoadWhileNotSignedInAnswersAtOnceWithNoData) {
  Load();
  // Nothing steps between the request and this check, so the answer must come inside the Load call
  // itself.
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads.front(), std::nullopt);
  // A refused sign-in counts as not signed in, so the second load is answered like the first and
  // signIn stays the only Java call.
  SignIn("false");
  Load();
  EXPECT_EQ(loads, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt}));
  EXPECT_EQ(signIns, std::vector<bool>{false});
  EXPECT_EQ(java->calls, std::vector<std::string>{"5.signIn()"});
  EXPECT_TRUE(Logged("[Profile] [Nimbra] Not signed in: no saved game to load"));
}

TEST_F(PlayServicesTest, SignedInALoadIsSentAndAnsweredOnce) {
  SignIn("true");
  Load();
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(java->calls.back(), "5.load(" + PlayServices::Filename() + ")");
  Message("OnLoadResult", "{\"sessions\":3}");
  // Only the first answer reaches the callback, so the 9 sessions do not replace the 3.
  Message("OnLoadResult", "{\"sessions\":9}");
  EXPECT_EQ(loads, (std::vector<std::optional<std::string>>{"{\"sessions\":3}"}));
  EXPECT_TRUE(Logged("[Profile] [Nimbra] A second load answer; ignored"));
}

TEST_F(PlayServicesTest, ALoadCallbackThatThrowsIsLoggedAndToldThereIsNoText) {
  ExpectError("undecodable");
  SignIn("true");
  services.Load([this](std::optional<std::string> text) {
    loads.push_back(text);
    // Throws only while there is text, so the second call, made without text after the exception,
    // returns normally.
    if (text) throw std::runtime_error("undecodable");
  });
  Message("OnLoadResult", "garbage");
  EXPECT_EQ(loads, (std::vector<std::optional<std::string>>{"garbage", std::nullopt}));
}

// Answers of the SDK that come twice, after their slot was cleared, or in a form it does not
// know are logged and change nothing more.
TEST_F(PlayServicesTest, StrayAnswersAreLoggedAndIgnored) {
  SignIn("true");
  Message("OnSignInResult", "true");
  std::vector<bool> saves;
  services.Save("{}", [&](bool saved) { saves.push_back(saved); });
  Message("OnSaveResult", "true");
  // The bridge logs the text as no boolean, then the adapter drops it as a second answer, so this
  // one message leaves two log lines.
  Message("OnSaveResult", "maybe");
  // Clearing the event takes the adapter's handler away, so the bridge itself drops the next load
  // answer.
  OrvelNimbra::OrvelNimbra::Events::OnPlayServiceLoadData().Clear();
  Message("OnLoadResult", "late");
  EXPECT_EQ(signIns, std::vector<bool>{true});
  EXPECT_EQ(saves, std::vector<bool>{true});
  EXPECT_TRUE(Logged("[Profile] [Nimbra] A second sign-in answer; ignored"));
  EXPECT_TRUE(Logged("[Profile] [Nimbra] A second save answer; ignored"));
  EXPECT_TRUE(Logged("OnSaveResult expects true or false, not \"maybe\""));
  EXPECT_TRUE(Logged("[Nimbra] OnLoadResult has no handler; dropped"));
}

TEST_F(PlayServicesTest, ARemoteConfigAnswerAfterTheFirstIsLoggedAndIgnored) {
  OrvelNimbra::Analytics analytics;
  std::vector<bool> answers;
  analytics.FetchRemoteConfig([&](bool received) { answers.push_back(received); });
  Message("OnRemoteConfigFetched", "{}");
  // Success and failure share the one answer of a fetch, so whichever message comes first decides
  // it.
  Message("OnRemoteConfigFetchFailed", "late");
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(Logged("[Analytics] [Nimbra] A second remote config answer; ignored"));
}

TEST_F(PlayServicesTest, TheAdaptersInstallOncePerLaunch) {
  // The second round must find both adapters installed and log no further initialization.
  for (int launch = 0; launch < 2; ++launch) {
    OrvelNimbra::Analytics::Install();
    PlayServices::Install();
  }
  const auto count = [this](const std::string& text) {
    // Position 0 is required, so only lines that begin with the text are counted.
    return std::count_if(logs.begin(), logs.end(),
                         [&](const Line& line) { return line.message.find(text) == 0; });
  };
  EXPECT_EQ(count("[Analytics] Initialized with analytic instance: OrvelNimbra::Analytics"), 1);
  EXPECT_EQ(count("[Profile] Initialized with serializer: OrvelNimbra::PlayServices"), 1);
}

// The desktop SDK refusing sign-in: the profile's start-up goes on at once with the local
// record instead of waiting out the load's 60 seconds.
TEST_F(PlayServicesTest, AnOfflineStartDoesNotWaitForTheCloud) {
  OrvelNimbra::Desktop::DesktopSdkSettings settings;
  settings.signIn = false;
  OrvelNimbra::Desktop::DesktopSdk::Install(settings);
  // SetUp already ran this against the recording bridge; it runs again now that the desktop SDK is
  // installed.
  OrvelNimbra::OrvelNimbra::Initialize();
  PlayServices::Install();
  Launch();
  // The limit of 70 s lies beyond the 60 s wait, so a start that did wait would still be found and
  // then fail the check below with its time.
  const double loaded = StepUntilLogged("[Profile] Loaded player profile. session: 1", 70);
  EXPECT_LT(loaded, 1.0);
  EXPECT_TRUE(Logged("[Profile] Loaded profile from nimbra"));
}

}  // namespace
