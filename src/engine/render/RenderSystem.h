#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/core/Event.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// The frame loop's render step. Every frame it raises onPreRender for each enabled
// camera; with a device it then draws the scene and the UI. Without one (headless runs, tests)
// it is the null renderer: nothing is drawn. Either way the UI queue is emptied.
class RenderSystem : public AppModule {
 public:
  // Draws with `device` from the next frame on; null goes back to drawing nothing.
  void SetDevice(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }
  RenderDevice* device() const { return device_.get(); }
  // Whether frames are drawn with the device: off, a frame is built as without one (a page's
  // bot runs several game frames per shown one and draws only the last).
  void SetDrawing(bool drawing) { drawing_ = drawing; }

  void Render() override;

  // Writes the frame drawn last to a PNG file; call it between App::Frame and showing the
  // frame. False, with a log line, when nothing is drawn or the file cannot be written.
  bool Screenshot(const std::filesystem::path& file);

  // Raised for every enabled camera before it draws (Camera::OnPreRender).
  Event<Camera&> onPreRender;

 private:
  void RaisePreRender();

  std::unique_ptr<RenderDevice> device_;
  FrameBuilder builder_;
  RenderFrame frame_;
  std::vector<Camera*> cameras_;
  bool drawing_ = true;
};

}  // namespace engine
