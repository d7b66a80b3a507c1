#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/render/Sprite.h"

namespace Oro {

// A hero set asset of "Game/Heros/": its name, how its heroes are obtained and their looks.
struct HerosConfig : public engine::Asset {
  enum class UnlockType { ByGem = 0, FromChest = 1 };

  struct Hero {
    // The face sprite.
    std::shared_ptr<engine::Sprite> sprite;
    // The body colour.
    glm::vec4 color{1};

    template <class F>
    void Fields(F& f) {
      f("sprite", sprite);
      f("color", color);
    }
  };

  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  // The set in `file`; an empty one, with an error logged, when the text is malformed.
  static std::shared_ptr<HerosConfig> LoadFromFile(const std::filesystem::path& file);

  std::string title = "Set Name";
  UnlockType unlockType = UnlockType::ByGem;
  // At most the first 9 are addressable by hero id.
  std::vector<Hero> heros;

  template <class F>
  void Fields(F& f) {
    f("title", title);
    f("unlockType", unlockType);
    f("heros", heros);
  }
};

}  // namespace Oro
