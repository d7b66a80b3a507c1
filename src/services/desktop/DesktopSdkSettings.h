#pragma once

#include <optional>
#include <string>

namespace OrvelNimbra::Desktop {

// How the desktop stand-in of the services SDK answers; each field may be set on the command
// line as key=value.
struct DesktopSdkSettings {
  // How shown adverts end: "player" (the overlay's controls decide) or, answered on their own,
  // "rewarded", "skipped", "failed" or "unavailable".
  std::string adAnswer = "rewarded";
  // Unscaled seconds until a requested advert has loaded.
  double adLoadSeconds = 0.5;
  bool adLoadFails = false;
  // Unscaled seconds a self-answering advert stays up (30 frames).
  double adShowSeconds = 0.5;
  // The player's countdown to the reward, and the wait before an interstitial can close.
  double rewardedSeconds = 5;
  double interstitialCloseSeconds = 2;
  // A file or an http(s) address of a JSON object of remote values; empty for none.
  std::string remoteConfig;
  bool remoteConfigFails = false;
  double remoteConfigDelaySeconds = 0;
  // The folder that plays the cloud; empty for "cloud" in the data folder.
  std::string cloudDir;
  bool signIn = true;

  template <class F>
  void Fields(F& f) {
    f("adAnswer", adAnswer);
    f("adLoadSeconds", adLoadSeconds);
    f("adLoadFails", adLoadFails);
    f("adShowSeconds", adShowSeconds);
    f("rewardedSeconds", rewardedSeconds);
    f("interstitialCloseSeconds", interstitialCloseSeconds);
    f("remoteConfig", remoteConfig);
    f("remoteConfigFails", remoteConfigFails);
    f("remoteConfigDelaySeconds", remoteConfigDelaySeconds);
    f("cloudDir", cloudDir);
    f("signIn", signIn);
  }

  // Sets one field from "key=value" (the value as JSON, else as text); the error, if any.
  std::optional<std::string> Apply(const std::string& assignment);
};

}  // namespace OrvelNimbra::Desktop
