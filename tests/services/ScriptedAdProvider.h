#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "services/Ad.h"

namespace Infrastructure {

// An advert back end whose outcomes a test chooses: each show answers
// with the outcome set for it, rewarded unless told otherwise. A shown advert stays up for
// kShowFrames frames, counted by Tick at a fixed point between frames, then answers; a
// show while another is up fails at once.
class ScriptedAdProvider : public Ad::IProvider {
 public:
  enum class Outcome { Rewarded, Skipped, Failed, Unavailable };

  static constexpr int kShowFrames = 30;

  // "rewarded", "skipped", "failed" or "unavailable".
  static std::optional<Outcome> Parse(std::string_view name);

  // The outcome of the next show only; the shows after it are rewarded again.
  void SetNext(Outcome outcome) { next_ = outcome; }
  // Counts one frame of the advert that is up, and answers it when its time is over.
  void Tick();
  bool showing() const { return static_cast<bool>(answer_); }

  void ShowInterstitial(std::function<void(bool)> OnClose, std::function<void()> OnFailed) override;
  void ShowRewarded(std::function<void(bool)> OnClose, std::function<void()> OnFailed) override;
  void ShowBanner(std::function<void()> OnFailed) override;

 private:
  // Takes the outcome of this show; the next one is rewarded unless told otherwise.
  Outcome TakeNext();
  void Show(bool rewards, std::function<void(bool)> OnClose, std::function<void()> OnFailed);

  Outcome next_ = Outcome::Rewarded;
  std::function<void()> answer_;
  int framesLeft_ = 0;
};

}  // namespace Infrastructure
