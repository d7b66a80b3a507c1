#pragma once

#include <array>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

// How a surface is drawn: colour times main texture, lit by the scene's light or not, opaque
// or blended over what is behind it.
class Material : public Asset {
 public:
  // Lit: directional light and ambient; Unlit: flat colour; Transparent: unlit, blended by
  // alpha and drawn after the opaque objects.
  enum class Shader { Lit, Unlit, Transparent };

  static constexpr std::array<std::string_view, 1> kExtensions{".json"};
  // A JSON object: {"shader": "Lit", "color": {"x": 1, "y": 0, "z": 0, "w": 1},
  // "mainTexture": "Textures/Face"}; absent members keep the defaults.
  static std::shared_ptr<Material> LoadFromFile(const std::filesystem::path& file);
  static std::shared_ptr<Material> Create(Shader shader, const glm::vec4& color = glm::vec4(1.0f));
  // Shared white materials for renderers that have none.
  static const std::shared_ptr<Material>& DefaultLit();
  static const std::shared_ptr<Material>& DefaultSprite();

  static std::optional<Shader> ParseShader(std::string_view name);

  // A copy named "<name> (Instance)", owned by whoever asked for it.
  std::shared_ptr<Material> Clone() const;

  bool transparent() const { return shader == Shader::Transparent; }
  bool lit() const { return shader == Shader::Lit; }

  Shader shader = Shader::Lit;
  glm::vec4 color{1.0f};
  std::shared_ptr<Texture> mainTexture;

  template <class F>
  void Fields(F& f) {
    f("color", color);
    f("mainTexture", mainTexture);
  }
};

}  // namespace engine
