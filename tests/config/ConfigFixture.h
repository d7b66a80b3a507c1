/*
 * Gives configuration tests temporary data and cache folders, and closes the player prefs after
 * each test while the base fixture is still up.
 */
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

  TempFolder data;
};
