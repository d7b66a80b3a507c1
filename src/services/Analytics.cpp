/*
 * Calls to the installed service pass through Guarded, which turns a missing service or an
 * exception into the fallback. Initialize forwards the profile's earn and spend events and hooks
 * two steps into the loader: one starts fetching the remote configuration, the other waits a
 * limited time for it. Fetch and OnRemoteConfig form the retry loop, sharing the try counter and
 * the received flag in State.
 */
#include "services/Analytics.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Application.h"
#include "flow/Loader.h"
#include "framework/Utils.h"
#include "profile/Profile.h"

namespace Infrastructure {

Analytics::State& Analytics::state() {
  return engine::App::Get().Module<State>();
}

template <class R, class Call>
R Analytics::Guarded(R fallback, const Call& call) {
  if (!state().analytics) return fallback;
  try {
    return call(*state().analytics);
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    return fallback;
  }
}

template <class Call>
void Analytics::Guarded(const Call& call) {
  // Reuses the value version with a dummy 0, so both share one null check and one catch.
  Guarded(0, [&call](IAnalytics& service) {
    call(service);
    return 0;
  });
}

void Analytics::Initialize(std::shared_ptr<IAnalytics> analyticsInstance) {
  // Returning here for a second service also prevents double subscriptions, which would report
  // each earning and spending twice.
  if (!analyticsInstance || state().analytics) return;
  state().analytics = std::move(analyticsInstance);
  engine::Log::Info(std::string(kLogName) + "Initialized with analytic instance: " +
                    engine::FullTypeNameOf(*state().analytics));
  state().earn = Profile::OnEarn().Subscribe(&Resources::Earn);
  state().spend = Profile::OnSpend().Subscribe(&Resources::Spend);
  Loader::AddPreloadAction(kFetchPriority, &Analytics::StartFetching);
  Loader::AddPostloadAction(kWaitPriority, &Analytics::WaitForRemoteConfig);
}

std::string Analytics::RemoteConfig::Get(const std::string& key, const std::string& defaultValue) {
  return Guarded(defaultValue, [&](IAnalytics& service) {
    return service.GetRemoteConfigValue(key, defaultValue);
  });
}

int Analytics::RemoteConfig::Get(const std::string& key, int defaultValue) {
  return Guarded(defaultValue, [&](IAnalytics& service) {
    return service.GetRemoteConfigValue(key, defaultValue);
  });
}

void Analytics::Resources::Earn(const std::string& item, const std::string& currency, int value) {
  Guarded([&](IAnalytics& service) { service.EarnReource(item, currency, value); });
}

void Analytics::Resources::Spend(const std::string& item, const std::string& currency, int value) {
  Guarded([&](IAnalytics& service) { service.SpendReource(item, currency, value); });
}

void Analytics::Ad::Request(const AdPlace& adplace) {
  Guarded([&](IAnalytics& service) { service.AdShowRequest(adplace.type, adplace.name); });
}

void Analytics::Ad::Failed(const AdPlace& adplace) {
  Guarded([&](IAnalytics& service) { service.AdShowFailed(adplace.type, adplace.name); });
}

engine::Task<> Analytics::StartFetching() {
  // The fetch is not awaited, so loading continues while the answer is on its way;
  // WaitForRemoteConfig picks it up later.
  Fetch(0);
  co_await engine::Delay(1);
}

engine::Task<> Analytics::WaitForRemoteConfig() {
  engine::Log::Info(std::string(kLogName) + "Wait for remote config...");
  const auto watch = Brevon::Utils::StopWatch::Create();
  // Polls every 100 milliseconds and gives up after kRemoteConfigWaitSeconds, so a silent service
  // cannot hold up loading. An answer arriving later still sets the flag.
  while (!state().remoteConfigReceived && watch.Timer() < kRemoteConfigWaitSeconds) {
    co_await engine::Delay(100);
  }
  engine::Log::Info(std::string(kLogName) + "Remote config received? " +
                    (state().remoteConfigReceived ? "True" : "False"));
  const bool online = engine::Application::internetReachable();
  Guarded([online](IAnalytics& service) {
    service.SetUserProperty("internet", online ? "online" : "offline");
  });
  Guarded([](IAnalytics& service) { service.SetUserProperty("market", "google"); });
}

engine::Task<> Analytics::Fetch(int delayMilliseconds) {
  if (delayMilliseconds > 0) co_await engine::Delay(delayMilliseconds);
  // Counted before the request, since the service may answer within the call and OnRemoteConfig
  // reads the counter.
  ++state().remoteConfigTries;
  Guarded([](IAnalytics& service) { service.FetchRemoteConfig(&Analytics::OnRemoteConfig); });
}

void Analytics::OnRemoteConfig(bool success) {
  // The flag means that fetching is over, not that it succeeded: failures one to four each
  // schedule another try after kRetryDelayMilliseconds, and the fifth sets the flag so that the
  // waiting loader step can go on.
  if (success || state().remoteConfigTries >= kMaxFetchTries) {
    state().remoteConfigReceived = true;
  } else {
    Fetch(kRetryDelayMilliseconds);
  }
}

}  // namespace Infrastructure
