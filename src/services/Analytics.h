#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/AdPlace.h"
#include "engine/core/AppModule.h"
#include "engine/core/Subscription.h"
#include "engine/core/Task.h"

namespace Infrastructure {

// The facade of the analytics service and its remote configuration. Until a service is
// installed, and whenever it throws, reports are dropped and remote values are the defaults.
class Analytics {
 public:
  // The analytics service an adapter installs.
  class IAnalytics {
   public:
    virtual ~IAnalytics() = default;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    // Calls onReceived(true) once the remote configuration has arrived, false on failure.
    virtual void FetchRemoteConfig(std::function<void(bool)> onReceived) = 0;
    virtual std::string GetRemoteConfigValue(const std::string& key,
                                             const std::string& defaulValue) = 0;
    virtual int GetRemoteConfigValue(const std::string& key, int defaulValue) = 0;
    virtual void EarnReource(const std::string& item, const std::string& currency, int value) = 0;
    virtual void SpendReource(const std::string& item, const std::string& currency, int value) = 0;
    virtual void AdShowRequest(AdType adType, const std::string& placement) = 0;
    virtual void AdShowFailed(AdType adType, const std::string& placement) = 0;
  };

  // Remote values by key, or the default.
  struct RemoteConfig {
    static std::string Get(const std::string& key, const std::string& defaultValue);
    static int Get(const std::string& key, int defaultValue);
  };

  // Currency flows.
  struct Resources {
    static void Earn(const std::string& item, const std::string& currency, int value);
    static void Spend(const std::string& item, const std::string& currency, int value);
  };

  // Advert requests and failures at a place.
  struct Ad {
    static void Request(const AdPlace& adplace);
    static void Failed(const AdPlace& adplace);
  };

  static constexpr const char* kLogName = "[Analytics] ";
  static constexpr int kFetchPriority = 10;
  static constexpr int kWaitPriority = 80;
  static constexpr int kMaxFetchTries = 5;
  static constexpr int kRetryDelayMilliseconds = 500;
  static constexpr double kRemoteConfigWaitSeconds = 3.0;

  // Installs the service and joins the loader; a missing service or a second one is ignored.
  static void Initialize(std::shared_ptr<IAnalytics> analyticsInstance);

  static int remoteConfigTries() { return state().remoteConfigTries; }
  static bool remoteConfigReceived() { return state().remoteConfigReceived; }

 private:
  static engine::Task<> StartFetching();
  static engine::Task<> WaitForRemoteConfig();
  // One attempt, after the delay; a failed answer starts the next one.
  static engine::Task<> Fetch(int delayMilliseconds);
  static void OnRemoteConfig(bool success);

  // Runs call on the service; without one, or when it throws (logged), yields fallback.
  template <class R, class Call>
  static R Guarded(R fallback, const Call& call);
  template <class Call>
  static void Guarded(const Call& call);

  struct State : engine::AppModule {
    std::shared_ptr<IAnalytics> analytics;
    engine::Subscription earn;
    engine::Subscription spend;
    int remoteConfigTries = 0;
    bool remoteConfigReceived = false;
  };
  static State& state();
};

}  // namespace Infrastructure
