#include "flow/PopupQueue.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"

namespace Brevon {

void PopupQueue::Add(float delay, std::function<void()> func) {
  EnsureRunner();
  commands_.push_back({delay, std::move(func)});
}

void PopupQueue::EnsureRunner() {
  if (runner_) return;
  auto* object = engine::GameObject::Create("PopupQueue");
  object->hideFlags = engine::HideFlags::HideAndDontSave;
  engine::App::Get().DontDestroyOnLoad(object);
  runner_ = object->AddComponent<Runner>();
}

void PopupQueue::Runner::Update() {
  if (GameManager::CurrentPopup() || commands_.empty()) return;
  if (commands_.front().delay > 0.001f) {
    counter_ += engine::Time::deltaTime();
    if (counter_ < commands_.front().delay) return;
    counter_ = 0;
  }
  const Command command = std::move(commands_.front());
  commands_.erase(commands_.begin());
  command.func();
}

}  // namespace Brevon
