/*
 * Runs delayed actions as routines on one component, which the first call to Get creates and later
 * calls find again.
 */
#include "services/desktop/DesktopSdkHost.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace OrvelNimbra::Desktop {

DesktopSdkHost& DesktopSdkHost::Get() {
  if (auto* host = engine::App::Get().FindObjectOfType<DesktopSdkHost>(true)) return *host;
  auto* carrier = engine::GameObject::Create("NimbraSdk");
  carrier->hideFlags = engine::HideFlags::HideInHierarchy;
  engine::App::Get().DontDestroyOnLoad(carrier);
  return *carrier->AddComponent<DesktopSdkHost>();
}

void DesktopSdkHost::After(double seconds, std::function<void()> action) {
  StartRoutine(Later(seconds, std::move(action)));
}

// The action is taken by value, so the suspended routine owns it; a reference would dangle once
// After has returned.
engine::Routine DesktopSdkHost::Later(double seconds, std::function<void()> action) {
  co_await engine::Wait::Unscaled(seconds);
  action();
}

}  // namespace OrvelNimbra::Desktop
