#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/desktop/DesktopSdkSettings.h"

namespace OrvelNimbra::Desktop {

// The desktop SDK's adverts: loads answer after a short delay; a shown interstitial or
// rewarded advert opens the overlay, a banner the bottom strip. The answer follows the
// setting, or the one chosen for the next advert shown.
class DesktopAds {
 public:
  enum class Answer { Player, Rewarded, Skipped, Failed, Unavailable };

  explicit DesktopAds(const DesktopSdkSettings& settings) : settings_(settings) {}

  // "player", "rewarded", "skipped", "failed" or "unavailable".
  static std::optional<Answer> Parse(std::string_view name);

  // The answer of the next advert shown only.
  void SetNext(Answer answer) { next_ = answer; }

  // kind is the SDK's ad-type text: "Interstitial", "Rewarded" or "Banner".
  void Load(const std::string& kind) const;
  void Show(const std::string& kind);
  void HideBanner() const;

 private:
  Answer TakeAnswer();
  void ShowBanner(Answer answer) const;
  void ShowFullScreen(const std::string& kind, Answer answer) const;

  const DesktopSdkSettings& settings_;
  std::optional<Answer> next_;
};

}  // namespace OrvelNimbra::Desktop
