// Level files as the level catalogue reads them and the playground lays their road: the input
// is the level file's text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/Factory.h"
#include "world/LevelConfig.h"

namespace {

constexpr int kTheme = 1;

}  // namespace

// The path is built on the first input only and reused after that; the process id in its name
// keeps fuzzers running side by side from overwriting each other's level.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file = [] {
    engine::Log::SetEcho(false);
    return std::filesystem::temp_directory_path() /
           ("oro-fuzz-level-" + std::to_string(getpid()) + ".json");
  }();
  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // LoadFromFile opens it.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::App app;
  const auto level = Oro::LevelConfig::LoadFromFile(file);
  // Removed ahead of the early return, so a rejected level leaves no file behind either.
  std::filesystem::remove(file);
  if (!level) return 0;
  engine::GameObject* road = engine::GameObject::Create("PlayGround");
  Oro::Factory::Roads::CreateStart(*road->transform(), kTheme);
  for (int segment : level->segments) {
    Oro::Factory::Roads::Create(*road->transform(), kTheme, segment);
  }
  Oro::Factory::Roads::CreateEnd(*road->transform(), kTheme);
  app.Frame(1.0 / 60);
  // The road goes while `app`, declared before it, is still alive.
  engine::DestroyImmediate(road);
  return 0;
}
