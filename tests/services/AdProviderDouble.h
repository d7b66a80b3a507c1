/*
 * Stands in for an advert provider and shows nothing: each request is kept with its callbacks, and
 * the test decides when and how to answer. Shows are stored in the order they were asked for.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "services/Ad.h"

// Keeps each show's answers for the test to call, noting the time scale the show saw.
class AdProviderDouble : public Infrastructure::Ad::IProvider {
 public:
  struct Show {
    std::string kind;
    float timeScale = 1;
    std::function<void(bool)> close;
    std::function<void()> fail;
  };
  std::vector<Show> shows;
  // Makes the next requests fail by exception instead of by callback.
  bool throws = false;

  void ShowInterstitial(std::function<void(bool)> OnClose,
                        std::function<void()> OnFailed) override {
    Record({"interstitial", engine::Time::timeScale(), OnClose, OnFailed});
  }
  void ShowRewarded(std::function<void(bool)> OnClose, std::function<void()> OnFailed) override {
    Record({"rewarded", engine::Time::timeScale(), OnClose, OnFailed});
  }
  void ShowBanner(std::function<void()> OnFailed) override {
    // A banner is given no close callback, so a test must not call this one.
    Record({"banner", engine::Time::timeScale(), nullptr, OnFailed});
  }

 private:
  void Record(Show show) {
    // Stored before the throw, so the test can still see the request and its time scale.
    shows.push_back(std::move(show));
    if (throws) throw std::runtime_error("ad provider failure");
  }
};
