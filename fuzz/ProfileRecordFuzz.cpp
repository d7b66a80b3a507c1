// The scrambled profile record as a data folder holds it: the input is the file's bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/PlayerPrefsEx.h"
#include "profile/ProfileModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    engine::Log::SetEcho(false);
    return std::filesystem::temp_directory_path() /
           ("oro-fuzz-profile-" + std::to_string(getpid()));
  }();
  // Each input removes the folder at its end, so it has to be made again here, though its path is
  // worked out only once.
  std::filesystem::create_directories(folder);
  engine::App app;
  engine::Application::SetFolders(folder, folder / "cache");
  // This key and the one given to ReadObject must stay the same, or the input's bytes are not the
  // ones read.
  const auto file = folder / Brevon::PlayerPrefsEx::FileName("Profile.Data");
  // The temporary stream closes here, so the bytes are on file before the read.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Oro::ProfileModel profile;
  Brevon::PlayerPrefsEx::ReadObject("Profile.Data", profile);
  std::filesystem::remove_all(folder);
  return 0;
}
