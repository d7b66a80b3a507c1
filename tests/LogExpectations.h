#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

// The error and exception lines of a test against those it declared. Verify fails the test on a
// line no declaration matches and on a declaration no line matched; warnings are not checked.
class LogExpectations {
 public:
  // A line holding `text` is expected, heard before or after this call.
  void Expect(std::string text) { expected_.push_back(std::move(text)); }

  void Hear(engine::LogLevel level, const std::string& message) {
    if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) {
      heard_.push_back(message);
    }
  }

  void Verify() const {
    std::vector<bool> matched(expected_.size(), false);
    std::string unexpected;
    for (const std::string& line : heard_) {
      bool declared = false;
      for (size_t i = 0; i < expected_.size(); ++i) {
        if (line.find(expected_[i]) == std::string::npos) continue;
        matched[i] = true;
        declared = true;
      }
      if (!declared) unexpected += "\n  " + line;
    }
    if (!unexpected.empty()) {
      ADD_FAILURE() << "Error lines the test did not declare with ExpectError:" << unexpected;
    }
    std::string unmatched;
    for (size_t i = 0; i < expected_.size(); ++i) {
      if (!matched[i]) unmatched += "\n  " + expected_[i];
    }
    if (!unmatched.empty()) ADD_FAILURE() << "Expected error lines that never came:" << unmatched;
  }

 private:
  std::vector<std::string> expected_;
  std::vector<std::string> heard_;
};
