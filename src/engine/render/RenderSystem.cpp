#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/ModuleOrder.h"
#include "engine/render/RenderQueue.h"

namespace engine {

// Late among the modules, so that the UI has queued its lists.
ENGINE_MODULE(RenderSystem, ModuleOrder::kRender);

void RenderSystem::Render() {
  // The queued lists belong to this frame, whatever happens while drawing.
  struct ClearQueue {
    ~ClearQueue() { RenderQueue::Clear(); }
  } clearQueue;
  RaisePreRender();
  if (!device_ || !drawing_) return;
  builder_.Build(frame_);
  device_->Draw(frame_);
  frame_.ui.clear();
}

void RenderSystem::RaisePreRender() {
  if (onPreRender.empty()) return;
  Camera::GetAllCameras(cameras_);
  for (Camera* camera : cameras_) onPreRender.InvokeGuarded(*camera);
}

bool RenderSystem::Screenshot(const std::filesystem::path& file) {
  if (!device_) {
    Log::Error("Screenshot " + file.string() + ": nothing is drawn without a window");
    return false;
  }
  return device_->Screenshot(file);
}

}  // namespace engine
