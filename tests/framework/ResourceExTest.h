#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "framework/ResourceEx.h"
#include "framework/ResourceFiles.h"

// A fresh engine whose resource catalogues come only from a temporary asset folder, not from
// the build's generated ones.
class CatalogueTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Forget();
    generatedRoot_ = engine::Resources::generatedRoot();
    engine::Resources::SetGeneratedRoot(assets.root());
  }
  void TearDown() override {
    Forget();
    engine::Resources::SetGeneratedRoot(generatedRoot_);
    EngineTest::TearDown();
  }

  static std::vector<std::string> PathsOf(const std::vector<Brevon::ResourceEx::File>& files) {
    std::vector<std::string> paths;
    for (const auto& file : files) paths.push_back(file.path);
    return paths;
  }

  AssetFolder assets;

 private:
  static void Forget() { engine::Resources::UnloadUnusedAssets(); }

  std::filesystem::path generatedRoot_;
};
