#pragma once

#include "AssetFolder.h"
#include "EngineTest.h"
#include "flow/GameManager.h"
#include "flow/Loader.h"

// A fresh engine with the screen manager and the loader as a new process has them, and an
// asset folder for screen templates.
class FlowTest : public EngineTest {
 protected:
  void SetUp() override {
    Brevon::GameManager::ResetAll();
    Infrastructure::Loader::ResetAll();
    EngineTest::SetUp();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Brevon::GameManager::ResetAll();
    Infrastructure::Loader::ResetAll();
  }

  // A screen template whose root is a UI element carrying `type`.
  void WriteScreen(const std::string& type, const std::string& extraComponents = "") {
    assets.Write("States/" + type, R"({"name": ")" + type +
                                       R"(", "rect": {}, "components": [{"type": ")" + type +
                                       "\"}" + extraComponents + "]}");
  }

  AssetFolder assets;
};
