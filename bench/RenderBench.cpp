/*
 * Times complete rendered frames of a scene of 500 primitives under a full-screen UI, from polling
 * the window's events to swapping its buffers. The benchmark needs a display, then a window, then
 * a renderer, and skips with a message when one is lacking. The renderer is moved into the app's
 * render system before the scene and the UI are built, and ten untimed frames come before the
 * measured loop. A final view, built after the timing, supplies the count of drawn objects.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// The cast is unchecked: the object must come from CreateUI, so that its transform is a
// RectTransform.
engine::RectTransform* Place(engine::GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax,
                             glm::vec2 position, glm::vec2 size) {
  auto* rect = static_cast<engine::RectTransform*>(object->transform());
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

// A full-screen canvas: a translucent panel under a grid of 300 sprite images (15 x 20 cells)
// and a label on every other row.
void BuildUi() {
  auto* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* panel = GameObject::CreateUI("Panel", canvas->transform());
  Place(panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  panel->AddComponent<engine::Image>()->color = {0.05f, 0.07f, 0.15f, 0.55f};
  // One texture and one sprite serve all 300 images.
  const auto sprite =
      engine::Sprite::Create(std::make_shared<engine::Texture>(64, 64), {0, 0, 64, 64});
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 15; ++column) {
      auto* cell = GameObject::CreateUI("Cell", panel->transform());
      // Steps of 48 by 64 over 15 columns and 20 rows make 720 by 1280, the window's size; cells
      // of 44 by 60 leave gaps of 4.
      Place(cell, {0, 0}, {0, 0}, {24.0f + column * 48.0f, 32.0f + row * 64.0f}, {44, 60});
      auto* image = cell->AddComponent<engine::Image>();
      image->sprite = sprite;
      image->color = {1, 1, 1, 0.8f};
    }
    // Rows 0, 2 and so on to 18 get a label, ten in all, reading "Level 1" to "Level 19".
    if (row % 2 == 0) {
      auto* label = GameObject::CreateUI("Label", panel->transform());
      Place(label, {0, 0}, {1, 0}, {0, 32.0f + row * 64.0f}, {0, 40});
      auto* text = label->AddComponent<engine::Text>();
      text->text = "Level " + std::to_string(row + 1) + " - 1234 gems";
      text->fontSize = 28;
    }
  }
}

// 500 lit primitives of six shapes and five shared materials in front of the camera.
void BuildScene() {
  auto* camera = GameObject::Create("Main Camera");
  camera->transform()->SetPosition({0, 4, -7});
  camera->transform()->SetLocalEulerAngles({20, 0, 0});
  camera->AddComponent<engine::Camera>();
  GameObject::Create("Sun")->AddComponent<engine::Light>()->transform()->SetLocalEulerAngles(
      {50, -30, 0});
  std::array<std::shared_ptr<engine::Material>, 5> materials;
  for (size_t i = 0; i < materials.size(); ++i) {
    // Red rises as green falls: material 0 is (0, 1, 0.5) and material 4 is (0.8, 0.2, 0.5), all
    // opaque.
    materials[i] = engine::Material::Create(engine::Material::Shader::Lit,
                                            {0.2f * i, 1.0f - 0.2f * i, 0.5f, 1.0f});
  }
  for (int i = 0; i < 500; ++i) {
    auto* object = GameObject::Create("Primitive");
    // Ten per row, with x from -2.25 to 2.25. The integer division i / 10 gives 50 rows, with z
    // from 1 to 40.2; object 499 stands at x 2.25, z 40.2.
    object->transform()->SetPosition({(i % 10 - 4.5f) * 0.5f, 0.3f, 1.0f + (i / 10) * 0.8f});
    object->transform()->SetLocalScale(glm::vec3(0.4f));
    // The cast relies on PrimitiveType having the values 0 to 5. As shapes repeat every 6 objects
    // and materials every 5, a pair of both comes back only after 30.
    object->AddComponent<engine::MeshFilter>()->mesh =
        engine::PrimitiveMesh::Get(static_cast<engine::PrimitiveType>(i % 6));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(materials[i % 5]);
  }
}

// One whole frame in a 720x1280 window: the frame loop, the OpenGL renderer (llvmpipe under
// Xvfb) and the buffer swap, on the wall clock since the GPU work runs on other threads.
void BM_RenderFrame500PrimitivesAndUi(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  engine::Log::SetEcho(false);
  const auto window = engine::Window::Open("Oro render benchmark");
  // Without a window no renderer is attempted, so the one check below covers both failures.
  auto renderer = window ? engine::GlRenderer::Create() : nullptr;
  if (!renderer) {
    state.SkipWithError("no OpenGL 3.3 window");
    return;
  }
  {
    // The inner block ends the app's life, and that of the renderer handed to it, while the window
    // declared outside still exists.
    engine::App app;
    app.GetModule<engine::RenderSystem>()->SetDevice(std::move(renderer));
    window->PollEvents();
    BuildScene();
    BuildUi();
    for (int i = 0; i < 10; ++i) app.Frame(1.0 / 60.0);
    for (auto _ : state) {
      window->PollEvents();
      app.Frame(1.0 / 60.0);
      window->SwapBuffers();
    }
    // Built once after the loop, so that counting costs the measured frames nothing; opaque and
    // transparent objects are added together.
    engine::CameraView view;
    engine::FrameBuilder::BuildView(*engine::Camera::main(), view);
    state.counters["drawn"] = static_cast<double>(view.opaque.size() + view.transparent.size());
  }
  engine::Log::SetEcho(true);
}

BENCHMARK(BM_RenderFrame500PrimitivesAndUi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
