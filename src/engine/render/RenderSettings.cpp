#include "engine/render/RenderSettings.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/EnabledSet.h"

REGISTER_COMPONENT_AS(engine::RenderSettings, "RenderSettings");

namespace engine {

RenderSettings::~RenderSettings() {
  EnabledSet<RenderSettings>::Remove(this);
}
RenderSettings* RenderSettings::current() {
  return EnabledSet<RenderSettings>::first();
}

std::shared_ptr<const RenderSettings> RenderSettings::active() {
  if (RenderSettings* settings = current()) {
    return std::static_pointer_cast<const RenderSettings>(settings->shared_from_this());
  }
  return std::make_shared<RenderSettings>();
}
void RenderSettings::OnEnable() {
  EnabledSet<RenderSettings>::Add(this);
}
void RenderSettings::OnDisable() {
  EnabledSet<RenderSettings>::Remove(this);
}

}  // namespace engine
