#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppModule.h"
#include "framework/ResourceEx.h"

namespace Brevon {

// The catalogue of every resource file, with or without ids (Configs/ResourceFiles): finds
// entries without loading them.
class ResourceFiles {
 public:
  using File = ResourceEx::File;
  using Match = ResourceEx::Match;

  // The entries under folder `dire` that `match` accepts (all when it is empty), sorted by id.
  static std::vector<File> FindAll(std::string_view dire, bool subfolders, const Match& match = {});
  // The first entry under `dire` that `match` accepts, in catalogue order.
  static std::optional<File> Find(std::string_view dire, bool subfolders, const Match& match);
  // The app's data folder with forward slashes and a trailing "/".
  static std::string ResourcesPath();

  // Forgets the loaded catalogue; the next query loads it again (tests).
  static void Unload() { state().catalogue.reset(); }

 private:
  static const ResourceEx& Catalogue();

  struct State : engine::AppModule {
    std::shared_ptr<const ResourceEx> catalogue;
  };
  static State& state();
};

}  // namespace Brevon
