#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "config/AdPlace.h"
#include "engine/core/AppModule.h"
#include "engine/core/Installed.h"
#include "engine/core/Subscription.h"

namespace Infrastructure {

// The facade through which every advert is shown, always at a named place: it applies the
// place's level gate and on/off pattern, reports to analytics, stops game time while a
// full-screen advert is up and hands the show to the installed provider.
class Ad {
 public:
  using Place = AdPlace;
  using Type = AdType;
  // True only when a rewarded advert was watched to its reward.
  using Callback = std::function<void(bool)>;

  // The advert back end an adapter installs. Each show answers once: OnClose or OnFailed.
  class IProvider {
   public:
    virtual ~IProvider() = default;
    // OnClose(false) when dismissed; OnFailed() at once when none is ready.
    virtual void ShowInterstitial(std::function<void(bool)> OnClose,
                                  std::function<void()> OnFailed) = 0;
    // OnClose(true) when the reward was earned, OnClose(false) when dismissed.
    virtual void ShowRewarded(std::function<void(bool)> OnClose,
                              std::function<void()> OnFailed) = 0;
    // With no banner ready nothing happens.
    virtual void ShowBanner(std::function<void()> OnFailed) = 0;
  };

  static constexpr const char* kLogName = "[Ad] ";
  // Remote ad-place texts shorter than this are not payloads.
  static constexpr size_t kMinPayloadLength = 5;

  // Whether a place may show now, in place of the level gate (which answers when none is
  // installed).
  class IPlaceGate {
   public:
    virtual ~IPlaceGate() = default;
    virtual bool Allows(const Place& adPlace) const = 0;
  };
  using PlaceGate = engine::Installed<IPlaceGate>;

  // Installs the provider and applies the remote ad places when loading completes; a second
  // provider is ignored.
  static void Initialize(std::shared_ptr<IProvider> adProvider);

  static void ShowBanner(Place& adPlace);
  static void ShowRewarded(Place& adPlace, Callback callback);
  static void ShowInterstitial(Place& adPlace, Callback callback);

 private:
  friend struct AdPlace;

  static bool VerifyAdPlace(const Place& adplace);
  static bool CheckType(const Place& adPlace, Type type, std::string_view operation);
  static void Show(Place& adPlace, Callback callback);
  static void ApplyRemoteConfig();

  struct State : engine::AppModule {
    std::shared_ptr<IProvider> provider;
    engine::Subscription loadCompleted;
  };
  static State& state();
};

}  // namespace Infrastructure
