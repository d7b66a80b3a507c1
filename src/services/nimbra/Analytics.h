#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Subscription.h"
#include "services/Analytics.h"

namespace OrvelNimbra {

// The analytics facade's service on the SDK: logs each call with its prefix and passes it
// over the bridge.
class Analytics : public Infrastructure::Analytics::IAnalytics {
 public:
  static constexpr const char* logName = "[Analytics] [Nimbra] ";

  // Start-up hook: installs an instance into the analytics facade.
  static void Install();

  void SetUserProperty(const std::string& key, const std::string& value) override;
  // Each fetch replaces both remote-config handlers; its answer reaches onReceived once.
  void FetchRemoteConfig(std::function<void(bool)> onReceived) override;
  std::string GetRemoteConfigValue(const std::string& key, const std::string& defaulValue) override;
  // The answer parsed as an integer, or the default when it does not parse.
  int GetRemoteConfigValue(const std::string& key, int defaulValue) override;
  float GetRemoteConfigValue(const std::string& key, float defaulValue);
  // Sends the currency and the amount; the item is only logged.
  void EarnReource(const std::string& item, const std::string& currency, int value) override;
  void SpendReource(const std::string& item, const std::string& currency, int value) override;
  void AdShowRequest(Infrastructure::AdType adType, const std::string& placement) override;
  void AdShowFailed(Infrastructure::AdType adType, const std::string& placement) override;

  void LevelStart(const std::string& mode, int number);
  void LevelEnd(const std::string& mode, int number, bool winner);
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& eventAction,
                const std::string& eventLabel);
  void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& params);

 private:
  static void LogLine(const std::string& text);
  static std::string TypeName(Infrastructure::AdType adType);

  std::map<std::string, std::string> eventParams;
  // The handlers of the last fetch; they go with this service.
  engine::Subscription remoteConfigFetched_;
  engine::Subscription remoteConfigFailed_;
};

}  // namespace OrvelNimbra
