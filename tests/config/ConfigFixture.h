#pragma once

#include "EngineTest.h"
#include "TempFolder.h"
#include "config/InfrastructureConfig.h"
#include "config/OroConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/Console.h"
#include "framework/Core.h"

// A fresh engine with a data folder of the test's own.
class ConfigFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetFolders(data.root() / "data", data.root() / "cache");
  }
  void TearDown() override {
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }

  // Forgets the loaded configurations; the next access loads assets and stored copies again.
  static void Restart() {
    Oro::Config::Unload();
    Infrastructure::Config::Unload();
  }

  TempFolder data;
};
