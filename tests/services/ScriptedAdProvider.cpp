/*
 * Plays adverts from a script: a show takes the next outcome and either answers at once or stores
 * its answer in answer_ for Tick to deliver. A non-empty answer_ is what marks an advert as being
 * up, and framesLeft_ has meaning only then. Banners use up an outcome too but never occupy the
 * screen.
 */
#include "services/ScriptedAdProvider.h"

#include <utility>

namespace Infrastructure {

std::optional<ScriptedAdProvider::Outcome> ScriptedAdProvider::Parse(std::string_view name) {
  if (name == "rewarded") return Outcome::Rewarded;
  if (name == "skipped") return Outcome::Skipped;
  if (name == "failed") return Outcome::Failed;
  if (name == "unavailable") return Outcome::Unavailable;
  return std::nullopt;
}

void ScriptedAdProvider::Tick() {
  // The count moves only while an advert is up. From 30, the thirtieth Tick reaches 0 and answers.
  if (!answer_ || --framesLeft_ > 0) return;
  // Taken first: the answer may show the next advert.
  auto answer = std::exchange(answer_, nullptr);
  answer();
}

void ScriptedAdProvider::ShowInterstitial(std::function<void(bool)> OnClose,
                                          std::function<void()> OnFailed) {
  Show(false, std::move(OnClose), std::move(OnFailed));
}

void ScriptedAdProvider::ShowRewarded(std::function<void(bool)> OnClose,
                                      std::function<void()> OnFailed) {
  Show(true, std::move(OnClose), std::move(OnFailed));
}

void ScriptedAdProvider::ShowBanner(std::function<void()> OnFailed) {
  const Outcome outcome = TakeNext();
  if (outcome == Outcome::Failed || outcome == Outcome::Unavailable) OnFailed();
}

ScriptedAdProvider::Outcome ScriptedAdProvider::TakeNext() {
  return std::exchange(next_, Outcome::Rewarded);
}

void ScriptedAdProvider::Show(bool rewards, std::function<void(bool)> OnClose,
                              std::function<void()> OnFailed) {
  // Taken before the check below, so a show refused because another is up still uses up its
  // outcome.
  const Outcome outcome = TakeNext();
  if (answer_) {
    // One advert at a time: a show while another is up fails at once.
    OnFailed();
    return;
  }
  switch (outcome) {
    case Outcome::Unavailable:
      OnFailed();
      return;
    case Outcome::Failed:
      answer_ = std::move(OnFailed);
      break;
    case Outcome::Skipped:
      answer_ = [OnClose = std::move(OnClose)] { OnClose(false); };
      break;
    case Outcome::Rewarded:
      // An interstitial passes rewards as false, so even the Rewarded outcome closes it without a
      // reward.
      answer_ = [OnClose = std::move(OnClose), rewards] { OnClose(rewards); };
      break;
  }
  framesLeft_ = kShowFrames;
}

}  // namespace Infrastructure
