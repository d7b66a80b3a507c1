#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/desktop/DesktopSdkSettings.h"

namespace OrvelNimbra::Desktop {

// The desktop SDK's remote configuration: a JSON object of values read from a file or fetched
// from an http(s) address; a value that is not a text is kept as its JSON text.
class DesktopRemoteConfig {
 public:
  explicit DesktopRemoteConfig(const DesktopSdkSettings& settings) : settings_(settings) {}

  // Answers "OnRemoteConfigFetched" with the payload, or "OnRemoteConfigFetchFailed".
  void Fetch();
  std::string Get(const std::string& key, const std::string& defaultValue) const;
  // Takes the values of payload; false (logged) when it is not a JSON object or nests deeper
  // than the other readers of outside JSON allow.
  bool Take(const std::string& source, const std::string& payload);

 private:
  void Read();
  void Download();
  void Answer(std::optional<std::string> payload) const;
  std::weak_ptr<bool> Alive() const { return alive_; }

  const DesktopSdkSettings& settings_;
  std::map<std::string, std::string> values_;
  // The delay and the download answer later: they do nothing once this stand-in is gone (a
  // bridge replaced while a fetch is under way).
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace OrvelNimbra::Desktop
