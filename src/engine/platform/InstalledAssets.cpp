/*
 * Derives the asset folder from the executable's own location and makes it both roots of
 * Resources, or leaves Resources alone when there is none.
 */
#include "engine/platform/InstalledAssets.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

std::filesystem::path InstalledAssets::Find() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Two levels up, then down: "/opt/game/bin/oro" gives "/opt/game/share/oro/assets".
  const std::filesystem::path folder =
      executable.parent_path().parent_path() / "share" / "oro" / "assets";
  // The "Scenes" subfolder is the sign of an installed asset folder.
  return std::filesystem::is_directory(folder / "Scenes", error) ? folder : std::filesystem::path();
}

bool InstalledAssets::Use() {
  const std::filesystem::path folder = Find();
  if (folder.empty()) return false;
  Resources::SetRoot(folder);
  Resources::SetGeneratedRoot(folder);
  Log::Info("Installed assets: " + folder.string());
  return true;
}

}  // namespace engine
