/*
 * Loads a table of text values from a configured source and reports the outcome as a message to
 * the SDK's receiving object. Fetch waits for the configured delay, then takes the file or the
 * download path. Text from either passes through Take before Answer, so Get already returns the
 * new values when success is announced. A failure travels as an empty optional.
 */
#include "services/desktop/DesktopRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JavaBridge.h"
#include "framework/Http.h"
#include "services/desktop/DesktopSdkHost.h"
#include "services/nimbra/OrvelNimbra.h"

namespace OrvelNimbra::Desktop {

namespace {

constexpr int kDownloadTimeoutSeconds = 5;

bool IsAddress(const std::string& source) {
  return source.starts_with("http://") || source.starts_with("https://");
}

}  // namespace

void DesktopRemoteConfig::Fetch() {
  DesktopSdkHost::Get().After(settings_.remoteConfigDelaySeconds, [this, alive = Alive()] {
    if (alive.expired()) return;
    // The configured failure is answered before a source is read, so values taken earlier stay.
    if (settings_.remoteConfigFails) return Answer(std::nullopt);
    IsAddress(settings_.remoteConfig) ? Download() : Read();
  });
}

void DesktopRemoteConfig::Read() {
  // Having no source counts as success with an empty object; Take is not called, so values_ is
  // unchanged.
  if (settings_.remoteConfig.empty()) return Answer("{}");
  const auto text = engine::AtomicFile::Read(settings_.remoteConfig);
  if (!text) {
    engine::Log::Error("[Nimbra] Cannot read the remote config file " + settings_.remoteConfig);
    return Answer(std::nullopt);
  }
  Answer(Take(settings_.remoteConfig, *text) ? text : std::nullopt);
}

void DesktopRemoteConfig::Download() {
  Brevon::Http::DownloadText(
      settings_.remoteConfig,
      [this, alive = Alive()](std::optional<std::string> text) {
        if (alive.expired()) return;
        if (!text) {
          engine::Log::Warning("[Nimbra] Could not fetch the remote config " +
                               settings_.remoteConfig);
          return Answer(std::nullopt);
        }
        Answer(Take(settings_.remoteConfig, *text) ? text : std::nullopt);
      },
      kDownloadTimeoutSeconds);
}

bool DesktopRemoteConfig::Take(const std::string& source, const std::string& payload) {
  if (!engine::JsonDepth::Within(payload)) {
    engine::Log::Error("[Nimbra] The remote config of " + source + " is nested too deep");
    return false;
  }
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // rejects along with arrays and bare numbers.
  const auto object = nlohmann::ordered_json::parse(payload, nullptr, false);
  if (!object.is_object()) {
    engine::Log::Error("[Nimbra] The remote config of " + source + " is not a JSON object");
    return false;
  }
  // Cleared only once the payload has passed both checks: a rejected one leaves the former values,
  // an accepted one replaces them all.
  values_.clear();
  for (const auto& [key, value] : object.items()) {
    // A JSON string is stored without its quotes, while the number 5 becomes the text 5 and a
    // nested object its compact JSON.
    values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return true;
}

void DesktopRemoteConfig::Answer(std::optional<std::string> payload) const {
  if (payload) {
    engine::JavaBridge::SendMessage(OrvelNimbra::kObjectName, "OnRemoteConfigFetched", *payload);
  } else {
    engine::JavaBridge::SendMessage(OrvelNimbra::kObjectName, "OnRemoteConfigFetchFailed", "");
  }
}

std::string DesktopRemoteConfig::Get(const std::string& key,
                                     const std::string& defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

}  // namespace OrvelNimbra::Desktop
