#pragma once

#include "AssetFolder.h"
#include "EngineTest.h"
#include "flow/GameManager.h"
#include "flow/Loader.h"

// A fresh engine (and so screen manager and loader) and an asset folder for screen templates.
class FlowTest : public EngineTest {
 protected:
  // A screen template whose root is a UI element carrying `type`.
  void WriteScreen(const std::string& type, const std::string& extraComponents = "") {
    assets.Write("States/" + type, R"({"name": ")" + type +
                                       R"(", "rect": {}, "components": [{"type": ")" + type +
                                       "\"}" + extraComponents + "]}");
  }

  AssetFolder assets;
};
