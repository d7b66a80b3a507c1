/*
 * Checks who owns a renderer's material and how materials are loaded from JSON. The ownership
 * tests give renderers one shared material and compare pointers to see when a private copy is
 * made. The loading tests write small files into a temporary asset folder, load them through
 * Resources or a prefab, and check both the result and the logged errors.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SpriteRenderer.h"

using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Resources;

namespace {

class MaterialTest : public EngineTest {
 protected:
  // Puts the material on a new object as a shared one, so nothing is copied until a test calls
  // material(). Null is allowed and leaves the renderer on its default.
  MeshRenderer* Renderer(const std::shared_ptr<Material>& material) {
    auto* renderer = GameObject::Create("Body")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
  }

  AssetFolder assets;
  std::shared_ptr<Material> shared = [] {
    auto material = Material::Create(Material::Shader::Lit, {0, 1, 0, 1});
    material->SetName("Green");
    return material;
  }();
};

TEST_F(MaterialTest, MaterialIsCopiedOnFirstAccessAndThenOwned) {
  auto* hero = Renderer(shared);
  auto* other = Renderer(shared);

  // This first access makes the copy. From then on material() and sharedMaterial() both return it,
  // so a second call must not copy again.
  const std::shared_ptr<Material> own = hero->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->name(), "Green (Instance)");
  EXPECT_EQ(hero->material(), own);
  EXPECT_EQ(hero->sharedMaterial(), own);

  own->color = {1, 0, 0, 1};
  EXPECT_EQ(shared->color, glm::vec4(0, 1, 0, 1));
  // The other renderer still points at the original, so recolouring the hero's copy cannot reach
  // it.
  EXPECT_EQ(other->sharedMaterial(), shared);
  EXPECT_EQ(hero->drawnMaterial().color, glm::vec4(1, 0, 0, 1));
}

TEST_F(MaterialTest, AssigningASharedMaterialEndsOwnership) {
  auto* hero = Renderer(shared);
  // Holding this pointer keeps the first copy alive, so the later copy cannot reuse its address
  // and the comparison of the two stays meaningful.
  const std::shared_ptr<Material> first = hero->material();
  const auto deactivated = Material::Create(Material::Shader::Unlit);
  hero->SetSharedMaterial(deactivated);
  EXPECT_EQ(hero->sharedMaterial(), deactivated);
  const std::shared_ptr<Material> second = hero->material();
  EXPECT_NE(second, deactivated);
  EXPECT_NE(second, first);
  // The shader shows which material was copied: the first copy came from a Lit one, while this one
  // must come from the newly assigned Unlit one.
  EXPECT_EQ(second->shader, Material::Shader::Unlit);
}

TEST_F(MaterialTest, AssignedOwnMaterialIsNotCopied) {
  auto* hero = Renderer(shared);
  const auto own = Material::Create(Material::Shader::Transparent);
  // Unlike SetSharedMaterial, this hands over a material the renderer treats as its own, so
  // material() returns the same pointer.
  hero->SetMaterial(own);
  EXPECT_EQ(hero->material(), own);
}

TEST_F(MaterialTest, RendererWithoutMaterialCopiesItsTypesDefault) {
  auto* mesh = Renderer(nullptr);
  auto* sprite = GameObject::Create("Face")->AddComponent<engine::SpriteRenderer>();
  // With no material assigned, each renderer type draws with its own default: lit for meshes,
  // transparent for sprites.
  EXPECT_TRUE(mesh->drawnMaterial().lit());
  EXPECT_TRUE(sprite->drawnMaterial().transparent());

  // The access copies the default before the colour is written. Without that copy, each renderer
  // relying on the default would turn blue.
  mesh->material()->color = {0, 0, 1, 1};
  EXPECT_EQ(Material::DefaultLit()->color, glm::vec4(1.0f));
  EXPECT_TRUE(sprite->material()->transparent());
}

TEST_F(MaterialTest, LoadsShaderColourAndTextureFromJson) {
  struct Case {
    const char* json;
    Material::Shader shader;
    glm::vec4 color;
  };
  // Fields left out keep their defaults: the shader is Lit, and each missing colour component is
  // 1. So a colour with just w = 0.25 loads as (1, 1, 1, 0.25).
  const Case cases[] = {
      {R"({"shader": "Lit", "color": {"x": 1, "y": 0.5, "z": 0, "w": 1}})",
       Material::Shader::Lit,
       {1, 0.5f, 0, 1}},
      {R"({"shader": "Unlit"})", Material::Shader::Unlit, glm::vec4(1.0f)},
      {R"({"shader": "Transparent", "color": {"w": 0.25}})",
       Material::Shader::Transparent,
       {1, 1, 1, 0.25f}},
      {R"({})", Material::Shader::Lit, glm::vec4(1.0f)},
  };
  int index = 0;
  for (const Case& c : cases) {
    // Each case gets its own path, so a load cannot return the material of an earlier case.
    const std::string path = "Materials/Case" + std::to_string(index++);
    assets.Write(path, c.json);
    const auto material = Resources::Load<Material>(path);
    ASSERT_NE(material, nullptr) << c.json;
    EXPECT_EQ(material->shader, c.shader) << c.json;
    EXPECT_EQ(material->color, c.color) << c.json;
  }
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
}

TEST_F(MaterialTest, MainTextureIsLoadedByItsPath) {
  // The image is two pixels in a single row, red then blue, so the bottom-up row order does not
  // affect the result. The file has an extension, but the material names it without one.
  ASSERT_TRUE(engine::PngWriter::WriteBottomUpRgb(assets.root() / "Textures/Dot.png", 2, 1,
                                                  {255, 0, 0, 0, 0, 255}));
  assets.Write("Materials/Dotted", R"({"mainTexture": "Textures/Dot"})");
  const auto material = Resources::Load<Material>("Materials/Dotted");
  ASSERT_NE(material, nullptr);
  ASSERT_NE(material->mainTexture, nullptr);
  EXPECT_EQ(material->mainTexture->width(), 2);
  // Pixels are stored as four bytes each although the source had three, so the second one starts
  // at 4 and its blue byte is at 4 + 2.
  EXPECT_EQ(material->mainTexture->pixels()[4 + 2], 255);  // the second pixel is blue
}

TEST_F(MaterialTest, BadMaterialFilesAreReportedWithSafeResults) {
  ExpectError("Materials/Broken.json is not a JSON object");
  ExpectError("unknown shader \"Chrome\"");
  ExpectError("main texture \"Textures/Missing\" not found");
  assets.Write("Materials/Broken", "{ not json");

  // A file that cannot be parsed gives no material at all, whereas the two cases below lose just
  // the bad field.
  EXPECT_EQ(Resources::Load<Material>("Materials/Broken"), nullptr);
  EXPECT_TRUE(Logged("Materials/Broken.json is not a JSON object"));

  assets.Write("Materials/Odd", R"({"shader": "Chrome", "color": {"x": 0.5}})");
  const auto odd = Resources::Load<Material>("Materials/Odd");
  ASSERT_NE(odd, nullptr);
  // An unknown shader falls back to Lit, and the colour from the same file is still applied.
  EXPECT_EQ(odd->shader, Material::Shader::Lit);
  EXPECT_EQ(odd->color.x, 0.5f);
  EXPECT_TRUE(Logged("unknown shader \"Chrome\""));

  assets.Write("Materials/Faceless", R"({"mainTexture": "Textures/Missing"})");
  const auto faceless = Resources::Load<Material>("Materials/Faceless");
  ASSERT_NE(faceless, nullptr);
  EXPECT_EQ(faceless->mainTexture, nullptr);
  EXPECT_TRUE(Logged("main texture \"Textures/Missing\" not found"));
}

TEST_F(MaterialTest, PrefabsAuthorMeshesAndSharedMaterials) {
  assets.Write("Materials/Red", R"({"shader": "Unlit", "color": {"x": 1, "y": 0, "z": 0}})");
  // Both objects name the same material file, and the child's mesh name is deliberately unknown,
  // so one prefab covers sharing as well as a bad field.
  assets.Write("Game/Block", R"({
    "name": "Block",
    "components": [{"type": "MeshFilter", "mesh": "Sphere"},
                   {"type": "MeshRenderer", "material": "Materials/Red"}],
    "children": [{"name": "Twin", "components": [{"type": "MeshFilter", "mesh": "Teapot"},
                  {"type": "MeshRenderer", "material": "Materials/Red"}]}]
  })");
  ExpectError("Prefab Game/Block: MeshFilter.mesh on Block/Twin names an unknown mesh \"Teapot\"");
  GameObject* block = engine::Instantiate(Resources::Load<engine::Prefab>("Game/Block"));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetComponent<engine::MeshFilter>()->mesh->name(), "Sphere");
  const auto& material = block->GetComponent<MeshRenderer>()->sharedMaterial();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->path(), "Materials/Red");
  EXPECT_EQ(material->shader, Material::Shader::Unlit);

  GameObject* twin = block->transform()->Find("Twin")->gameObject();
  // The bad name leaves this mesh null without stopping the rest of the prefab: the twin exists
  // and its renderer is filled in.
  EXPECT_EQ(twin->GetComponent<engine::MeshFilter>()->mesh, nullptr);
  // Comparing pointers shows that both renderers got the one loaded material, not two equal ones.
  EXPECT_EQ(twin->GetComponent<MeshRenderer>()->sharedMaterial(), material);
  EXPECT_TRUE(Logged("unknown mesh \"Teapot\""));
}

}  // namespace
