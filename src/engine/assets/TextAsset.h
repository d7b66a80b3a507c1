#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

// The text of an asset file: configuration, word lists, level files.
class TextAsset : public Asset {
 public:
  static constexpr std::array<std::string_view, 3> kExtensions{".json", ".txt", ".csv"};
  static std::shared_ptr<TextAsset> LoadFromFile(const std::filesystem::path& file);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
