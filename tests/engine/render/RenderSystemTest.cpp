/*
 * Checks what the render system does each frame with and without a device, and with drawing
 * switched off. A recording device stands in for a real one, and pre-render handlers act as late
 * contributors that queue UI or change the projection. The tests step the app, then compare what
 * the device received with what is left in the UI queue, which must be empty after each frame.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/render/RenderQueue.h"

using engine::Camera;
using engine::GameObject;
using engine::RenderFrame;
using engine::RenderQueue;
using engine::RenderSystem;

namespace {

// Keeps what it was asked to draw.
class RecordingDevice : public engine::RenderDevice {
 public:
  // The views and UI lists are replaced on each call, so they describe the last frame drawn, while
  // the frame count keeps growing.
  void Draw(const RenderFrame& frame) override {
    ++frames;
    projections.clear();
    for (const auto& view : frame.views) projections.push_back(view.projection);
    uiLists = frame.ui;
  }
  bool Screenshot(const std::filesystem::path& file) override {
    screenshots.push_back(file);
    return true;
  }

  int frames = 0;
  std::vector<glm::mat4> projections;
  std::vector<const engine::UiDrawList*> uiLists;
  std::vector<std::filesystem::path> screenshots;
};

class RenderSystemTest : public EngineTest {
 protected:
  RenderSystem& renderSystem() { return *app->GetModule<RenderSystem>(); }
  RecordingDevice* AttachDevice() {
    auto device = std::make_unique<RecordingDevice>();
    // The raw pointer has to be taken before the move, because ownership passes to the render
    // system. It stays usable as long as the system keeps this device.
    RecordingDevice* recording = device.get();
    renderSystem().SetDevice(std::move(device));
    return recording;
  }
};

TEST_F(RenderSystemTest, HeadlessFramesDrawNothingAndEmptyTheUiQueue) {
  GameObject::Create("Camera")->AddComponent<Camera>();
  engine::UiDrawList list;
  // The queue holds the address of the list, so the list has to outlive the frames that use it.
  auto handler = Camera::OnPreRender().Subscribe([&](Camera&) { RenderQueue::SubmitUi(&list); });
  Step();
  handler.Reset();
  // The handler queued a list during the step, so an empty queue means the frame cleared it even
  // with no device to draw it.
  EXPECT_TRUE(RenderQueue::uiLists().empty());
  ExpectError("nothing is drawn without a window");
  EXPECT_FALSE(renderSystem().Screenshot("shot.png"));
  EXPECT_TRUE(Logged("nothing is drawn without a window"));
}

TEST_F(RenderSystemTest, DeviceDrawsEachFrameWithThisFramesUiAndProjection) {
  RecordingDevice* device = AttachDevice();
  GameObject::Create("Camera")->AddComponent<Camera>();
  engine::UiDrawList list;
  // Queued after the UI has queued its canvases, as a late canvas would be.
  auto handler = Camera::OnPreRender().Subscribe([&](Camera& camera) {
    glm::mat4 projection = camera.projectionMatrix();
    projection[0][0] = 7.0f;
    camera.SetProjectionMatrix(projection);
    RenderQueue::SubmitUi(&list);
  });
  Step(3);
  handler.Reset();

  EXPECT_EQ(device->frames, 3);
  ASSERT_EQ(device->projections.size(), 1u);
  // The handler changes the projection during pre-render, so seeing 7 here means the view is
  // captured after the handlers have run.
  EXPECT_EQ(device->projections[0][0][0], 7.0f);
  // One entry after three frames shows that lists do not pile up; a queue that was never emptied
  // would hold three.
  EXPECT_EQ(device->uiLists, (std::vector<const engine::UiDrawList*>{&list}));
  EXPECT_TRUE(RenderQueue::uiLists().empty());

  EXPECT_TRUE(renderSystem().Screenshot("shot.png"));
  EXPECT_EQ(device->screenshots, (std::vector<std::filesystem::path>{"shot.png"}));
}

TEST_F(RenderSystemTest, AFailingPreRenderHandlerIsLoggedAndTheFrameStillDraws) {
  RecordingDevice* device = AttachDevice();
  GameObject::Create("Camera")->AddComponent<Camera>();
  bool laterHandlerRan = false;
  ExpectError("projection broke");
  auto failing = Camera::OnPreRender().Subscribe(
      [](Camera&) { throw std::runtime_error("projection broke"); });
  // Subscribed after the failing handler, so that it shows the exception does not cut off the
  // handlers behind it.
  auto later = Camera::OnPreRender().Subscribe([&](Camera&) { laterHandlerRan = true; });
  Step();
  failing.Reset();
  later.Reset();
  EXPECT_TRUE(Logged("projection broke"));
  EXPECT_TRUE(laterHandlerRan);
  EXPECT_EQ(device->frames, 1);
}

TEST_F(RenderSystemTest, FramesNotDrawnStillEmptyTheUiQueue) {
  RecordingDevice* device = AttachDevice();
  GameObject::Create("Camera")->AddComponent<Camera>();
  engine::UiDrawList list;
  int preRenders = 0;
  auto handler = Camera::OnPreRender().Subscribe([&](Camera&) {
    ++preRenders;
    RenderQueue::SubmitUi(&list);
  });
  renderSystem().SetDrawing(false);
  Step(3);
  EXPECT_EQ(device->frames, 0);
  // Pre-render is still raised while drawing is off, so handlers keep queueing UI and the queue
  // must still be emptied.
  EXPECT_EQ(preRenders, 3);
  EXPECT_TRUE(RenderQueue::uiLists().empty());
  renderSystem().SetDrawing(true);
  Step();
  handler.Reset();
  EXPECT_EQ(device->frames, 1);
  // Four frames have queued the list by now, but the device sees just the entry from the drawn
  // one.
  EXPECT_EQ(device->uiLists, (std::vector<const engine::UiDrawList*>{&list}));
}

}  // namespace
