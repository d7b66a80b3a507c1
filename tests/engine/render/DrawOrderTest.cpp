/*
 * Checks what FrameBuilder makes of a scene: which renderers reach a camera's view, in what order,
 * and with which material, light and UI data. The fixture supplies one camera and two shared
 * materials, and tests place named cubes so that an expected draw order reads as a list of names.
 * View() builds the view of that one camera, while the frame test runs Build over several cameras
 * and the queued UI lists. A view reflects the scene at the moment it is built, so the objects are
 * placed first.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/input/Input.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"

using engine::Camera;
using engine::CameraView;
using engine::DrawItem;
using engine::FrameBuilder;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

namespace {

// A camera at the origin looking down +Z, and cubes placed in front of it.
class DrawOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
  }

  // Gives the cube one of the two fixture materials by sharing, so a change to solid or ghost
  // shows on each cube that uses it. The choice also decides whether the cube lands in view.opaque
  // or view.transparent.
  MeshRenderer* Cube(const std::string& name, const glm::vec3& position, bool transparent = false) {
    auto* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->AddComponent<engine::MeshFilter>()->mesh =
        engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(transparent ? ghost : solid);
    return renderer;
  }

  // Reaches the name through item.source, so the items must be read while their game objects still
  // exist.
  static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.source->gameObject()->name());
    return names;
  }

  // Builds afresh on each call, so a changed camera setting shows in the next result.
  CameraView View() const {
    CameraView view;
    FrameBuilder::BuildView(*camera, view);
    return view;
  }

  Camera* camera = nullptr;
  // Made when the fixture object is constructed, before SetUp runs. gtest constructs a new fixture
  // for each test, so edits to a material don't carry over.
  std::shared_ptr<Material> solid = Material::Create(Material::Shader::Lit);
  std::shared_ptr<Material> ghost = Material::Create(Material::Shader::Transparent);
};

using Order = std::vector<std::string>;

TEST_F(DrawOrderTest, OpaqueFrontToBackThenTransparentBackToFront) {
  // Created out of order, so that creation order can't pass for a sort. The glass at 8 comes
  // before the glass at 4 because a blended surface needs what lies behind it drawn first.
  Cube("far", {0, 0, 10});
  Cube("near", {0, 0, 3});
  Cube("middle", {0, 0, 6});
  Cube("glass near", {0, 0, 4}, true);
  Cube("glass far", {0, 0, 8}, true);
  const CameraView view = View();
  EXPECT_EQ(Names(view.opaque), (Order{"near", "middle", "far"}));
  EXPECT_EQ(Names(view.transparent), (Order{"glass far", "glass near"}));
}

// From the origin, "side" is sqrt(36 + 400) = 20.9 away at depth 20, and "ahead" is 20.5 away at
// depth 20.5. Farthest first by distance gives side, ahead; by depth it gives ahead, side.
TEST_F(DrawOrderTest, TransparencySortModeChoosesDistanceOrDepth) {
  // "side" is farther from the eye but nearer along the view axis than "ahead".
  Cube("side", {6, 0, 20}, true);
  Cube("ahead", {0, 0, 20.5f}, true);
  struct Case {
    Camera::TransparencySortMode mode;
    Order backToFront;
  };
  const Case cases[] = {
      {Camera::TransparencySortMode::Default, {"side", "ahead"}},
      {Camera::TransparencySortMode::Perspective, {"side", "ahead"}},
      {Camera::TransparencySortMode::Orthographic, {"ahead", "side"}},
  };
  for (const Case& c : cases) {
    camera->transparencySortMode = c.mode;
    EXPECT_EQ(Names(View().transparent), c.backToFront) << static_cast<int>(c.mode);
  }
}

TEST_F(DrawOrderTest, OnlyEnabledRenderersInsideTheViewAreDrawn) {
  Cube("visible", {0, 0, 5});
  Cube("behind", {0, 0, -5});
  Cube("far left", {-50, 0, 5});
  Cube("beyond far plane", {0, 0, 2000});
  Cube("inactive", {0, 0, 6})->gameObject()->SetActive(false);
  Cube("disabled", {0, 0, 7})->SetEnabled(false);
  // Dropping the mesh leaves the renderer enabled but with nothing to draw.
  Cube("without mesh", {0, 0, 8})->GetComponent<engine::MeshFilter>()->mesh.reset();
  // Its centre is out of view, but one end reaches into it.
  Cube("long", {-10, 0, 5})->transform()->SetLocalScale({18, 1, 1});
  // The long cube is 18 wide around x = -10, so it spans -19 to -1. Its centre is about 11.2 from
  // the eye against 5 for "visible", which puts it second.
  EXPECT_EQ(Names(View().opaque), (Order{"visible", "long"}));
}

TEST_F(DrawOrderTest, ParticleSystemsSortAmongTransparentItemsWithTheirQuads) {
  Cube("glass far", {0, 0, 9}, true);
  Cube("glass near", {0, 0, 3}, true);
  auto* sparks = GameObject::Create("sparks");
  sparks->transform()->SetPosition({0, 0, 6});
  auto* system = sparks->AddComponent<engine::ParticleSystem>();
  system->Emit(5);
  // Stopped and cleared, this system has no particles, and the expected list shows that it gets no
  // item of its own.
  auto* idle = GameObject::Create("idle")->AddComponent<engine::ParticleSystem>();
  idle->Stop();
  idle->Clear();

  const CameraView view = View();
  EXPECT_EQ(Names(view.transparent), (Order{"glass far", "sparks", "glass near"}));
  const DrawItem& particles = view.transparent[1];
  EXPECT_EQ(particles.mesh, nullptr);
  EXPECT_EQ(particles.quadCount, 5u);
  // Five quads of four corners each.
  EXPECT_EQ(view.particleVertices.size(), 20u);
  EXPECT_FALSE(particles.lit);
}

TEST_F(DrawOrderTest, ItemsCarryTheDrawnMaterial) {
  auto* red = Cube("red", {0, 0, 5});
  // material() gives the renderer its own copy, so the red stays off the shared solid material.
  red->material()->color = {1, 0, 0, 1};
  auto* plain = Cube("plain", {0, 0, 6});
  plain->SetSharedMaterial(nullptr);
  const CameraView view = View();
  // Ends the test on a wrong count, because the indexed reads below would run past the end. Red is
  // first as the nearer cube.
  ASSERT_EQ(view.opaque.size(), 2u);
  EXPECT_EQ(view.opaque[0].color, glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(view.opaque[1].lit);
  EXPECT_EQ(view.opaque[1].color, Material::DefaultLit()->color);
}

TEST_F(DrawOrderTest, FrameHasEveryCameraInDepthOrderAndUiInSortingOrder) {
  auto* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
  overlay->depth = 2;
  auto* background = GameObject::Create("Background")->AddComponent<Camera>();
  background->depth = -3;
  engine::UiDrawList top, bottom, firstMiddle, secondMiddle;
  top.sortingOrder = 10;
  bottom.sortingOrder = -1;
  firstMiddle.sortingOrder = secondMiddle.sortingOrder = 0;
  // Submitted out of order. The two lists with sorting order 0 must keep the order in which they
  // were submitted.
  for (const auto* list : {&top, &firstMiddle, &bottom, &secondMiddle}) {
    engine::RenderQueue::SubmitUi(list);
  }
  engine::RenderFrame frame;
  FrameBuilder().Build(frame);
  // The queue holds pointers to the local lists, so it is emptied before a failing ASSERT can
  // leave the test early.
  engine::RenderQueue::Clear();
  ASSERT_EQ(frame.views.size(), 3u);
  EXPECT_EQ(frame.views[0].camera, background);
  EXPECT_EQ(frame.views[1].camera, camera);
  EXPECT_EQ(frame.views[2].camera, overlay);
  EXPECT_EQ(frame.ui,
            (std::vector<const engine::UiDrawList*>{&bottom, &firstMiddle, &secondMiddle, &top}));
}

TEST_F(DrawOrderTest, LightingComesFromTheLightAndRenderSettings) {
  // Taken before a Light or RenderSettings exists, so it shows the values used without them.
  const engine::SceneLighting unlit = FrameBuilder::Lighting();
  EXPECT_FALSE(unlit.hasLight);
  EXPECT_FALSE(unlit.fog);

  auto* sun = GameObject::Create("Sun");
  sun->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1, 0.5f, 0.25f, 1};
  light->intensity = 2;
  auto* settings = GameObject::Create("Settings")->AddComponent<engine::RenderSettings>();
  settings->ambientLight = {0.1f, 0.2f, 0.3f, 1};
  settings->fog = true;
  settings->fogStartDistance = 5;
  settings->fogEndDistance = 50;

  const engine::SceneLighting lit = FrameBuilder::Lighting();
  EXPECT_TRUE(lit.hasLight);
  EXPECT_NEAR(lit.lightDirection.y, -1.0f, 1e-5f);  // tilted 90 degrees down
  // Colour times intensity, (1, 0.5, 0.25) * 2, with the alpha dropped.
  EXPECT_EQ(lit.lightColor, glm::vec3(2, 1, 0.5f));
  EXPECT_EQ(lit.ambient, glm::vec3(0.1f, 0.2f, 0.3f));
  EXPECT_TRUE(lit.fog);
  EXPECT_EQ(lit.fogStart, 5);
  EXPECT_EQ(lit.fogEnd, 50);
}

}  // namespace
