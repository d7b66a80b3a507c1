#include "engine/render/RenderSettings.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EnabledSet.h"

REGISTER_COMPONENT_AS(engine::RenderSettings, "RenderSettings");

namespace engine {

RenderSettings::~RenderSettings() {
  EnabledSet<RenderSettings>::Remove(this);
}
RenderSettings* RenderSettings::current() {
  return EnabledSet<RenderSettings>::first();
}

const RenderSettings& RenderSettings::active() {
  if (const RenderSettings* settings = current()) return *settings;
  // Made after the set of enabled settings, so it is destroyed before that set at exit.
  static const auto defaults = std::make_shared<RenderSettings>();
  return *defaults;
}
void RenderSettings::OnEnable() {
  EnabledSet<RenderSettings>::Add(this);
}
void RenderSettings::OnDisable() {
  EnabledSet<RenderSettings>::Remove(this);
}

}  // namespace engine
