/*
 * Raises one schedule event per absence and logs the notifications that its handlers ask for.
 * Initialize runs after a scene has loaded and creates a hidden persistent object, whose pause and
 * quit callbacks lead to RaiseSchedule. The scheduled flag in the shared State joins them: the
 * first callback sets it and a return to the foreground clears it.
 */
#include "services/MobileNotification.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"

REGISTER_COMPONENT(MobileNotification);
STARTUP_HOOK(AfterSceneLoad, MobileNotification::Initialize);

MobileNotification::State& MobileNotification::state() {
  return engine::App::Get().Module<State>();
}

void MobileNotification::SendNotification(int delaySeconds, const std::string& text,
                                          const std::string& largeIcon) {
  const size_t bar = text.find('|');
  if (bar == std::string::npos || delaySeconds < kMinDelay) return;
  const size_t end = text.find('|', bar + 1);
  const std::string title = text.substr(0, bar);
  // A third part is cut off: "A|B|C" has bars at 1 and 3, so one character from index 2 gives "B".
  const std::string message = text.substr(bar + 1, end == std::string::npos ? end : end - bar - 1);
  if (title.empty() || message.empty()) return;
  engine::Log::Info("[LocalPush] Would notify in " + std::to_string(delaySeconds) + " s: " + title +
                    " / " + message + " (" + largeIcon + ")");
}

void MobileNotification::RaiseSchedule() {
  // The flag is set before the handlers run, so a quit that follows a pause raises nothing more.
  if (std::exchange(state().scheduled, true)) return;
  OnScheduleNotification().InvokeGuarded();
}

void MobileNotification::Initialize() {
  if (state().instance) return;
  auto* object = engine::GameObject::Create("MobileNotification");
  object->hideFlags = engine::HideFlags::HideInHierarchy;
  engine::App::Get().DontDestroyOnLoad(object);
  state().instance = object->AddComponent<MobileNotification>();
}

void MobileNotification::OnApplicationPause(bool paused) {
  if (paused) {
    RaiseSchedule();
  } else {
    state().scheduled = false;
  }
}

void MobileNotification::OnApplicationQuit() {
  RaiseSchedule();
}
