/*
 * Stands in for the analytics service in tests and can play a working, failing or silent back end.
 * Every override passes through Record before doing anything else, so the log keeps call order
 * across reports, reads and fetches. Tests steer it through the public fields, which may change
 * between calls, and read the results from the log directly or through Calls.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/Analytics.h"

// Records every call as a line of text; remote values come from a table, fetch answers are
// kept for the test to give (or given at once when `fetchAnswer` is set).
class AnalyticsDouble : public Infrastructure::Analytics::IAnalytics {
 public:
  std::vector<std::string> calls;
  std::vector<std::function<void(bool)>> fetches;
  std::map<std::string, std::string> texts;
  std::map<std::string, int> numbers;
  // Unset and false differ: unset leaves the fetch unanswered, false answers it at once with a
  // failure.
  std::optional<bool> fetchAnswer;
  bool throws = false;

  void SetUserProperty(const std::string& key, const std::string& value) override {
    Record("property " + key + " " + value);
  }
  void FetchRemoteConfig(std::function<void(bool)> onReceived) override {
    Record("fetch");
    // Stored even when answered below, so the size of fetches counts the fetches that did not
    // throw. With throws set, Record leaves first and nothing is stored.
    fetches.push_back(onReceived);
    if (fetchAnswer) onReceived(*fetchAnswer);
  }
  std::string GetRemoteConfigValue(const std::string& key,
                                   const std::string& defaulValue) override {
    Record("get " + key);
    const auto found = texts.find(key);
    return found == texts.end() ? defaulValue : found->second;
  }
  int GetRemoteConfigValue(const std::string& key, int defaulValue) override {
    Record("get " + key);
    const auto found = numbers.find(key);
    return found == numbers.end() ? defaulValue : found->second;
  }
  void EarnReource(const std::string& item, const std::string& currency, int value) override {
    Record("earn " + item + " " + currency + " " + std::to_string(value));
  }
  void SpendReource(const std::string& item, const std::string& currency, int value) override {
    Record("spend " + item + " " + currency + " " + std::to_string(value));
  }
  void AdShowRequest(Infrastructure::AdType adType, const std::string& placement) override {
    Record("request " + std::to_string(static_cast<int>(adType)) + " " + placement);
  }
  void AdShowFailed(Infrastructure::AdType adType, const std::string& placement) override {
    Record("failed " + std::to_string(static_cast<int>(adType)) + " " + placement);
  }

  // The calls whose text starts with prefix.
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : calls) {
      // Searching backwards from position 0 can only match at the start, so this is a prefix test.
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }

 private:
  void Record(const std::string& call) {
    // Logged before the throw, so a call that fails still shows up in calls.
    calls.push_back(call);
    if (throws) throw std::runtime_error("analytics service failure");
  }
};
