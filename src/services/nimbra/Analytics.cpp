/*
 * Passes the game's analytics calls to the SDK bridge, writing a log line first, and reads remote
 * values back as text, whole numbers or decimals. A remote config fetch is answered through one of
 * two bridge events; the object holds their subscriptions, so it must outlive the fetch for the
 * answer to arrive. Number defaults travel to the SDK as text, and an answer that does not parse
 * falls back to the default.
 */
#include "services/nimbra/Analytics.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/core/TypeName.h"
#include "services/nimbra/OrvelNimbra.h"

// Out here OrvelNimbra::Analytics is this service; inside the namespace the same spelling means
// the bridge's nested class, to which the methods below forward.
STARTUP_HOOK(AfterSceneLoad, OrvelNimbra::Analytics::Install);

namespace OrvelNimbra {

namespace {

// The whole text as a number of type T, or nothing.
template <class T>
std::optional<T> Parse(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so the end check refuses trailing text:
  // as an int, "12" gives 12, while "12.7" and "12 " give nothing. Empty text is an error too.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

void Analytics::Install() {
  Infrastructure::Analytics::Initialize(std::make_shared<Analytics>());
}

void Analytics::LogLine(const std::string& text) {
  engine::Log::Info(logName + text);
}

std::string Analytics::TypeName(Infrastructure::AdType adType) {
  switch (adType) {
    case Infrastructure::AdType::Interstitial:
      return "Interstitial";
    case Infrastructure::AdType::Rewarded:
      return "Rewarded";
    case Infrastructure::AdType::Banner:
      return "Banner";
  }
  return std::to_string(static_cast<int>(adType));
}

void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
  LogLine("SetUserProperty " + key + " : " + value);
  OrvelNimbra::Analytics::SetUserProperty(key, value);
}

void Analytics::FetchRemoteConfig(std::function<void(bool)> onReceived) {
  LogLine("FetchRemoteConfig...");
  // Shared by both handlers: whichever answers first takes it.
  auto answer = std::make_shared<std::function<void(bool)>>(std::move(onReceived));
  const auto deliver = [answer](bool success) {
    // The callback is taken out before it runs, so a repeated answer, even one raised from inside
    // it, finds nothing to call.
    if (auto callback = std::exchange(*answer, nullptr)) {
      callback(success);
    } else {
      engine::Log::Warning(std::string(logName) + "A second remote config answer; ignored");
    }
  };
  // Both subscriptions are in place before the fetch starts, since an event without a handler is
  // dropped. Replacing them also drops an earlier callback that still waits for its answer.
  remoteConfigFetched_ =
      OrvelNimbra::Events::OnRemoteConfigFetched().Subscribe([deliver](const std::string& text) {
        LogLine("Remote config received :\n" + OrvelNimbra::Abridged(text));
        deliver(true);
      });
  remoteConfigFailed_ = OrvelNimbra::Events::OnRemoteConfigFailed().Subscribe([deliver] {
    LogLine("Failed to fetch remote config!");
    deliver(false);
  });
  OrvelNimbra::RemoteConfig::FetchRemoteConfig();
}

std::string Analytics::GetRemoteConfigValue(const std::string& key,
                                            const std::string& defaulValue) {
  LogLine("GetRemoteConfigValue " + key + " : " + defaulValue);
  return OrvelNimbra::RemoteConfig::GetRemoteConfigValue(key, defaulValue);
}

int Analytics::GetRemoteConfigValue(const std::string& key, int defaulValue) {
  const std::string text = std::to_string(defaulValue);
  LogLine("GetRemoteConfigValue " + key + " : " + text);
  const std::string answer = OrvelNimbra::RemoteConfig::GetRemoteConfigValue(key, text);
  // "12" is taken here; "12.7" fails as an int, is read as a double and cut to 12, and "-3.9"
  // becomes -3. "abc" fails both ways and gives the default.
  if (const auto whole = Parse<int>(answer)) return *whole;
  // A decimal text counts by its whole part.
  if (const auto decimal = Parse<double>(answer)) return static_cast<int>(*decimal);
  return defaulValue;
}

float Analytics::GetRemoteConfigValue(const std::string& key, float defaulValue) {
  // fmt writes the shortest text that reads back as the same float, so a default that the SDK
  // returns unchanged loses nothing: 0.1f travels as "0.1".
  const std::string text = fmt::format("{}", defaulValue);
  LogLine("GetRemoteConfigValue " + key + " : " + text);
  return Parse<float>(OrvelNimbra::RemoteConfig::GetRemoteConfigValue(key, text))
      .value_or(defaulValue);
}

void Analytics::EarnReource(const std::string& item, const std::string& currency, int value) {
  LogLine("EarnReource " + item + " " + currency + " " + std::to_string(value));
  OrvelNimbra::Analytics::EarnResource(currency, value);
}

void Analytics::SpendReource(const std::string& item, const std::string& currency, int value) {
  LogLine("SpendReource " + item + " " + currency + " " + std::to_string(value));
  OrvelNimbra::Analytics::SpendResource(currency, value);
}

void Analytics::AdShowRequest(Infrastructure::AdType adType, const std::string& placement) {
  LogLine("AdShowRequest " + TypeName(adType) + " " + placement);
  OrvelNimbra::Analytics::AdShowRequest(TypeName(adType), placement);
}

void Analytics::AdShowFailed(Infrastructure::AdType adType, const std::string& placement) {
  LogLine("AdShowFailed " + TypeName(adType) + " " + placement);
  OrvelNimbra::Analytics::AdShowFailed(TypeName(adType), placement);
}

void Analytics::LevelStart(const std::string& mode, int number) {
  LogLine("LevelStart " + mode + " " + std::to_string(number));
  // Mode "classic" and number 3 reach the SDK as "classic_3"; LevelEnd builds the name the same
  // way, so change both together.
  OrvelNimbra::Analytics::LevelStart(mode + "_" + std::to_string(number));
}

void Analytics::LevelEnd(const std::string& mode, int number, bool winner) {
  LogLine("LevelEnd " + mode + " " + std::to_string(number) + " " + (winner ? "True" : "False"));
  OrvelNimbra::Analytics::LevelEnd(mode + "_" + std::to_string(number), winner ? "win" : "lose");
}

void Analytics::LogEvent(const std::string& eventName) {
  LogLine("LogEvent " + eventName);
  // The map is a member that lives between calls: without the clear, the action and label of an
  // earlier event would go out with this one.
  eventParams.clear();
  OrvelNimbra::Analytics::LogEvent(eventName, eventParams);
}

void Analytics::LogEvent(const std::string& eventName, const std::string& eventAction,
                         const std::string& eventLabel) {
  LogLine("LogEvent " + eventName + " " + eventAction + " " + eventLabel);
  eventParams.clear();
  eventParams["action"] = eventAction;
  eventParams["label"] = eventLabel;
  OrvelNimbra::Analytics::LogEvent(eventName, eventParams);
}

void Analytics::LogEvent(const std::string& eventName,
                         const std::map<std::string, std::string>& params) {
  // Logs the map's type, not its contents; the caller's map goes straight on and eventParams stays
  // untouched.
  LogLine("LogEvent " + eventName + " " + engine::FullTypeNameOf(params));
  OrvelNimbra::Analytics::LogEvent(eventName, params);
}

}  // namespace OrvelNimbra
