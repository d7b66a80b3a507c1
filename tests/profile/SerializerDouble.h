#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "profile/Profile.h"

// A cloud save that keeps each request's answer for the test to give, or answers at once
// when `signInAnswer` / `cloudText` are set.
class SerializerDouble : public Infrastructure::Profile::ISerializer {
 public:
  std::optional<bool> signInAnswer;
  // Answered at once when set; the inner optional is the text handed back (none: no text).
  std::optional<std::optional<std::string>> cloudText;
  std::optional<bool> saveAnswer;

  std::vector<std::function<void(bool)>> signIns;
  std::vector<std::function<void(std::optional<std::string>)>> loads;
  std::vector<std::string> saved;

  void SignIn(std::function<void(bool)> callback) override {
    signIns.push_back(callback);
    if (signInAnswer) callback(*signInAnswer);
  }
  void Load(std::function<void(std::optional<std::string>)> onCompleted) override {
    loads.push_back(onCompleted);
    if (cloudText) onCompleted(*cloudText);
  }
  void Save(const std::string& data, std::function<void(bool)> callback) override {
    saved.push_back(data);
    if (saveAnswer) callback(*saveAnswer);
  }
};
