/*
 * Plays the advert part of the SDK by sending its callback messages to the game's SDK object. Load
 * answers after a delay from the settings. Show first takes one answer, then reports a failure,
 * puts up the banner or turns the answer into an overlay plan, whose closing sends the remaining
 * messages.
 */
#include "services/desktop/DesktopAds.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "services/desktop/AdOverlay.h"
#include "services/desktop/DesktopSdkHost.h"
#include "services/nimbra/OrvelNimbra.h"

namespace OrvelNimbra::Desktop {

namespace {

void Send(const char* message, const std::string& kind) {
  engine::JavaBridge::SendMessage(OrvelNimbra::kObjectName, message, kind);
}

}  // namespace

std::optional<DesktopAds::Answer> DesktopAds::Parse(std::string_view name) {
  if (name == "player") return Answer::Player;
  if (name == "rewarded") return Answer::Rewarded;
  if (name == "skipped") return Answer::Skipped;
  if (name == "failed") return Answer::Failed;
  if (name == "unavailable") return Answer::Unavailable;
  return std::nullopt;
}

DesktopAds::Answer DesktopAds::TakeAnswer() {
  // The chosen answer is cleared as it is read, so it holds for one show of any kind, banners
  // included; after that the setting applies again.
  if (auto next = std::exchange(next_, std::nullopt)) return *next;
  if (auto setting = Parse(settings_.adAnswer)) return *setting;
  engine::Log::Warning("[Nimbra] Unknown advert answer \"" + settings_.adAnswer +
                       "\"; the advert is rewarded");
  return Answer::Rewarded;
}

void DesktopAds::Load(const std::string& kind) const {
  // The delayed call works on copies, so a later change of adLoadFails does not affect a load
  // already requested.
  DesktopSdkHost::Get().After(settings_.adLoadSeconds, [kind, fails = settings_.adLoadFails] {
    Send(fails ? "OnAdFailedToLoad" : "OnAdLoaded", kind);
  });
}

void DesktopAds::Show(const std::string& kind) {
  const Answer answer = TakeAnswer();
  if (kind == "Banner") return ShowBanner(answer);
  // Unavailable fails at once, whereas Failed below first waits adShowSeconds.
  if (answer == Answer::Unavailable) return Send("OnAdFailedToShow", kind);
  if (answer == Answer::Failed) {
    DesktopSdkHost::Get().After(settings_.adShowSeconds,
                                [kind] { Send("OnAdFailedToShow", kind); });
    return;
  }
  Send("OnAdShowed", kind);
  ShowFullScreen(kind, answer);
}

void DesktopAds::ShowBanner(Answer answer) const {
  if (answer == Answer::Failed || answer == Answer::Unavailable) {
    return Send("OnAdFailedToShow", "Banner");
  }
  AdOverlay::ShowBanner();
  Send("OnAdShowed", "Banner");
}

void DesktopAds::HideBanner() const {
  AdOverlay::HideBanner();
}

void DesktopAds::ShowFullScreen(const std::string& kind, Answer answer) const {
  const bool rewarded = kind == "Rewarded";
  const bool player = answer == Answer::Player;
  AdOverlay::Plan plan;
  plan.rewarded = rewarded;
  // A skipped advert keeps rewardAfter at -1, and the overlay then never grants the reward.
  if (rewarded && answer != Answer::Skipped) {
    plan.rewardAfter = player ? settings_.rewardedSeconds : settings_.adShowSeconds;
  }
  // Only an interstitial left to the player holds back its close control; the others have it from
  // the start.
  plan.closableAfter = player && !rewarded ? settings_.interstitialCloseSeconds : 0;
  plan.closeAfter = player ? -1 : settings_.adShowSeconds;
  // The reward goes with the close: until then the advert is up and the game must stay still.
  plan.onClosed = [kind](bool earned) {
    // The reward message goes out before the close message, so the game knows the outcome when the
    // advert ends.
    if (earned) Send("OnAdRewarded", "Rewarded");
    Send("OnAdClosed", kind);
  };
  AdOverlay::Open(std::move(plan));
}

}  // namespace OrvelNimbra::Desktop
