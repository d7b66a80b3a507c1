/*
 * Runs queued callbacks from the Update of a hidden object: Add appends to a list in an app
 * module, and the runner takes the front entry while no popup is open.
 */
#include "flow/PopupQueue.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"

namespace Brevon {

PopupQueue::State& PopupQueue::state() {
  return engine::App::Get().Module<State>();
}

void PopupQueue::Add(float delay, std::function<void()> func) {
  EnsureRunner();
  state().commands.push_back({delay, std::move(func)});
}

void PopupQueue::EnsureRunner() {
  if (state().runner) return;
  auto* object = engine::GameObject::Create("PopupQueue");
  object->hideFlags = engine::HideFlags::HideAndDontSave;
  engine::App::Get().DontDestroyOnLoad(object);
  state().runner = object->AddComponent<Runner>();
}

void PopupQueue::Runner::Update() {
  if (GameManager::CurrentPopup() || state().commands.empty()) return;
  if (state().commands.front().delay > 0.001f) {
    counter_ += engine::Time::deltaTime();
    if (counter_ < state().commands.front().delay) return;
    counter_ = 0;
  }
  // Taken out of the list before the call, so that func may itself call Add or Clear without
  // touching the running command.
  const Command command = std::move(state().commands.front());
  state().commands.erase(state().commands.begin());
  command.func();
}

}  // namespace Brevon
