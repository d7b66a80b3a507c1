#pragma once

#include <memory>
#include <string>

#include "config/StaticConfigBase.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/App.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/PlayerPrefsEx.h"

namespace Brevon {

// A configuration asset loaded on first use from "Configs/" + the simple name of FileName,
// which can persist its dynamic part under the asset's name followed by its version.
template <class T, class FileName = T>
class StaticConfig : public StaticConfigBase {
 public:
  // The asset as this App has loaded it.
  static T& Instance() {
    auto& loaded = engine::App::Get().Module<Loaded>().instance;
    if (!loaded) {
      loaded = Load();
      loaded->OnInitialize();
    }
    return *loaded;
  }

  static std::string AssetName() { return engine::TypeName<FileName>(); }
  static std::string StorageKey() { return AssetName() + std::to_string(Instance().version); }

  // Forgets the loaded asset; the next use loads it again.
  static void Unload() { engine::App::Get().Module<Loaded>().instance.reset(); }

 protected:
  template <class D>
  static void SaveData(const D& data) {
    PlayerPrefsEx::SetObject(StorageKey(), data);
  }
  template <class D>
  static D LoadData(const D& defaultValue) {
    return PlayerPrefsEx::GetObject(StorageKey(), defaultValue);
  }

 private:
  static std::unique_ptr<T> Load() {
    auto config = std::make_unique<T>();
    const std::string path = "Configs/" + AssetName();
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
      engine::Log::Error("Configuration " + path + " is missing; using built-in defaults");
      return config;
    }
    try {
      engine::JsonUtility::FromJsonOverwrite(asset->text(), *config);
    } catch (const std::exception& error) {
      engine::Log::Error("Configuration " + path + " cannot be read: " + error.what());
    }
    return config;
  }

  struct Loaded : engine::AppModule {
    std::unique_ptr<T> instance;
  };
};

}  // namespace Brevon
