#include "engine/core/Component.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->alive() || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    Enable();
  } else {
    Disable();
  }
}

void Component::StartRoutine(Routine routine) {
  std::erase_if(routines_, [](const Routine& running) { return running.done(); });
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed()) {
    Log::Warning("Routine not started: its object is inactive");
    return;
  }
  auto handle = routine.handle_;
  // Room for a few at the first, so that later delayed calls of a running level find it.
  if (routines_.capacity() == 0) routines_.reserve(kRoutinesReserved);
  // Stored before it begins: the routine may start others or stop all on this component.
  routines_.push_back(std::move(routine));
  handle.resume();
}

void Component::StopAllRoutines() {
  // A routine may be stopping itself, so frames are only released at the end of the frame.
  for (auto& routine : routines_) {
    routine.Cancel();
    if (App::Exists()) App::Get().BuryRoutine(std::move(routine));
  }
  routines_.clear();
}

size_t Component::runningRoutineCount() const {
  size_t count = 0;
  for (const auto& routine : routines_) count += routine.done() ? 0 : 1;
  return count;
}

void Component::ComeAlive() {
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Checked after Awake, which may itself have disabled or destroyed the component.
  if (enabled_ && !destroyed() && gameObject_->activeInHierarchy()) Enable();
}

void Component::Enable() {
  if (enableDelivered_ || destroyed()) return;
  enableDelivered_ = true;
  // Started components join the frame callbacks at once, others once they start.
  if (takesFrameCallbacks_) {
    if (started_) {
      App::Get().Register(this);
    } else {
      App::Get().QueueStart(this);
    }
  }
  OnEnable();
}

void Component::Disable() {
  if (!enableDelivered_) return;
  enableDelivered_ = false;
  if (takesFrameCallbacks_) App::Get().Unregister(this);
  OnDisable();
}

void Component::RunStart() {
  if (started_ || !isActiveAndEnabled()) return;
  started_ = true;
  // Before Start, which may disable it again.
  App::Get().Register(this);
  Start();
}

void Component::Dispose() {
  if (destroyed()) return;
  Disable();
  // A component that never awoke gets no OnDestroy. Routines stop after it, so any it starts are
  // cancelled too.
  if (awoken_) OnDestroy();
  StopAllRoutines();
  MarkDestroyed();
}

}  // namespace engine
