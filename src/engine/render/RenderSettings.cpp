/*
 * Keeps the lighting settings in an EnabledSet: enabling an instance adds it, disabling or
 * destroying it takes it out. Readers go through active(), which uses the first enabled instance
 * and otherwise an unattached one held by an App module, so it returns a reference in both cases.
 */
#include "engine/render/RenderSettings.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/EnabledSet.h"

REGISTER_COMPONENT_AS(engine::RenderSettings, "RenderSettings");

namespace engine {

RenderSettings::~RenderSettings() {
  EnabledSet<RenderSettings>::Remove(this);
}
RenderSettings* RenderSettings::current() {
  return EnabledSet<RenderSettings>::first();
}

namespace {

// The defaults in force while no settings are enabled, kept by the App.
struct DefaultSettings : AppModule {
  std::shared_ptr<RenderSettings> settings = std::make_shared<RenderSettings>();
};

}  // namespace

const RenderSettings& RenderSettings::active() {
  if (const RenderSettings* settings = current()) return *settings;
  return *App::Get().Module<DefaultSettings>().settings;
}
void RenderSettings::OnEnable() {
  EnabledSet<RenderSettings>::Add(this);
}
void RenderSettings::OnDisable() {
  EnabledSet<RenderSettings>::Remove(this);
}

}  // namespace engine
