#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogExpectations.h"
#include "engine/core/App.h"
#include "engine/core/CoroutineFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

// A fresh engine per test on a virtual clock at 60 frames per second, with the log captured.
// A test fails on an error line it did not declare with ExpectError, and when game objects,
// components or coroutine frames outlive its engine.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr unsigned kRandomSeed = 20261224;

  void SetUp() override {
    engine::Log::Reset();
    engine::Log::SetEcho(false);
    engine::Log::AddListener(
        [this](engine::LogLevel level, const std::string& message, const std::string& /*trace*/) {
          logs.push_back({level, message});
          errors_.Hear(level, message);
        });
    // The same draws in every order the cases run in.
    engine::Random::InitState(kRandomSeed);
    app = std::make_unique<engine::App>();
  }

  void TearDown() override {
    app.reset();
    engine::Log::Reset();
    errors_.Verify();
    EXPECT_EQ(engine::Object::liveSceneObjects(), 0u) << "objects outlive the app";
    EXPECT_EQ(engine::CoroutineFrame::liveCount(), 0u) << "coroutine frames outlive the app";
  }

  // Ends this App and starts a new one: a fresh game, as a new process has it.
  void RestartApp() {
    app.reset();
    app = std::make_unique<engine::App>();
  }

  // An Error or Exception line holding `text` belongs to this test, logged before or after.
  void ExpectError(std::string text) { errors_.Expect(std::move(text)); }

  void Step(int frames = 1, double delta = kFrame) {
    for (int i = 0; i < frames; ++i) app->Frame(delta);
  }

  bool Logged(const std::string& text) const {
    return std::any_of(logs.begin(), logs.end(), [&](const auto& line) {
      return line.message.find(text) != std::string::npos;
    });
  }

  size_t LoggedAt(engine::LogLevel level) const {
    return std::count_if(logs.begin(), logs.end(),
                         [&](const auto& line) { return line.level == level; });
  }

  struct Line {
    engine::LogLevel level;
    std::string message;
  };
  std::vector<Line> logs;
  std::unique_ptr<engine::App> app;

 private:
  LogExpectations errors_;
};
