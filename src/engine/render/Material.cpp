/*
 * Loads materials from JSON, creates them in code and supplies two shared defaults. Loading
 * returns null for an unreadable file or one that is not an object, but a bad shader or missing
 * texture is logged and the material is still returned.
 */
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/FieldReader.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

// Names match exactly, including case. A new shader needs an entry here and in the error text
// below.
constexpr std::array<std::pair<Material::Shader, std::string_view>, 3> kShaderNames{{
    {Material::Shader::Lit, "Lit"},
    {Material::Shader::Unlit, "Unlit"},
    {Material::Shader::Transparent, "Transparent"},
}};

}  // namespace

std::shared_ptr<Material> Material::LoadFromFile(const std::filesystem::path& file) {
  const auto content = AtomicFile::Read(file);
  if (!content) return nullptr;
  // Parsing runs without exceptions and yields a discarded value on bad syntax. That value and the
  // null used for too deep nesting both fail the object check below.
  const auto json = JsonDepth::Within(*content)
                        ? nlohmann::ordered_json::parse(*content, nullptr, false)
                        : nlohmann::ordered_json();
  if (!json.is_object()) {
    Log::Error("Material " + file.string() + " is not a JSON object");
    return nullptr;
  }
  auto material = std::make_shared<Material>();
  // An absent shader keeps the default without a message.
  if (const auto shader = json.find("shader"); shader != json.end()) {
    const auto parsed =
        shader->is_string() ? ParseShader(shader->get<std::string>()) : std::nullopt;
    if (parsed) {
      material->shader = *parsed;
    } else {
      Log::Error("Material " + file.string() + ": unknown shader " + shader->dump() +
                 "; using Lit (known: Lit, Unlit, Transparent)");
    }
  }
  FieldReadContext context;
  FieldReader reader(json, context);
  material->Fields(reader);
  if (json.contains("mainTexture") && !material->mainTexture) {
    Log::Error("Material " + file.string() + ": main texture " + json["mainTexture"].dump() +
               " not found; drawing without it");
  }
  return material;
}

std::shared_ptr<Material> Material::Create(Shader shader, const glm::vec4& color) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->color = color;
  return material;
}

const std::shared_ptr<Material>& Material::DefaultLit() {
  // Built on first call and shared from then on, so changing it affects all its users; Clone gives
  // a separate copy.
  static const std::shared_ptr<Material> material = [] {
    auto created = Create(Shader::Lit);
    created->SetName("Default-Material");
    return created;
  }();
  return material;
}

const std::shared_ptr<Material>& Material::DefaultSprite() {
  static const std::shared_ptr<Material> material = [] {
    auto created = Create(Shader::Transparent);
    created->SetName("Sprites-Default");
    return created;
  }();
  return material;
}

std::optional<Material::Shader> Material::ParseShader(std::string_view name) {
  for (const auto& [shader, shaderName] : kShaderNames) {
    if (shaderName == name) return shader;
  }
  return std::nullopt;
}

std::shared_ptr<Material> Material::Clone() const {
  // Fields are copied one by one, so a new field must be added here too. A material named "Rock"
  // yields "Rock (Instance)".
  auto copy = Create(shader, color);
  copy->mainTexture = mainTexture;
  copy->SetName(name() + " (Instance)");
  return copy;
}

}  // namespace engine
