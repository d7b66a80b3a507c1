#pragma once

#include <filesystem>

namespace engine {

// An installed game keeps its assets beside the executable, in ../share/oro/assets (the
// sources', the generated catalogues and the fonts in one folder); a build in the source tree
// reads them where the build put them.
class InstalledAssets {
 public:
  // The installed asset folder of the running executable, or empty when it has none.
  static std::filesystem::path Find();
  // Points Resources at the installed folder when there is one; true if it did.
  static bool Use();
};

}  // namespace engine
