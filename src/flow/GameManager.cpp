#include "flow/GameManager.h"

#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/App.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Brevon {

engine::Event<GameState*> GameManager::DoNothingEvent() {
  engine::Event<GameState*> event;
  event.Add([](GameState*) {});
  return event;
}

void GameManager::LateUpdate() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (GameState* popup = CurrentPopup()) {
    popup->Back();
  } else if (GameState* state = CurrentState()) {
    state->Back();
  }
}

GameState* GameManager::OpenState(const ScreenType& type, bool resetStack) {
  auto prefab = engine::Resources::Load<engine::Prefab>(statesPath_ + type.name);
  if (!prefab) {
    engine::Log::Error("GameManager could not find " + type.name);
    return nullptr;
  }
  if (GameState* current = CurrentState()) Close(current);
  currentState_ = nullptr;
  if (resetStack) typeStack_.clear();
  if (typeStack_.empty() || !(typeStack_.front() == type)) {
    typeStack_.insert(typeStack_.begin(), type);
  }
  GameState* state = CreateScreen(*prefab, type.name);
  if (state) MakeCurrent(state);
  return state;
}

GameState* GameManager::CloseCurrentState() {
  if (typeStack_.size() <= 1) return CurrentState();
  typeStack_.erase(typeStack_.begin());
  if (GameState* current = CurrentState()) Close(current);
  currentState_ = nullptr;
  const ScreenType& previous = typeStack_.front();
  auto prefab = engine::Resources::Load<engine::Prefab>(statesPath_ + previous.name);
  if (!prefab) {
    engine::Log::Error("GameManager could not find " + previous.name);
    return nullptr;
  }
  if (GameState* state = CreateScreen(*prefab, previous.name)) MakeCurrent(state);
  return CurrentState();
}

GameState* GameManager::OpenPopup(const engine::Prefab& prefab, const std::string& typeName) {
  GameState* popup = CreateScreen(prefab, typeName);
  if (!popup) return nullptr;
  stateStack_.insert(stateStack_.begin(), popup);
  engine::Resources::UnloadUnusedAssets();
  AttachState(popup);
  onOpenState_.Invoke(popup);
  return popup;
}

GameState* GameManager::CreateScreen(const engine::Prefab& prefab, const std::string& typeName) {
  engine::GameObject* object = engine::PrefabInstantiator::Instantiate(prefab);
  if (!object) return nullptr;
  GameState* screen = object->GetComponent<GameState>();
  if (!screen || engine::TypeNameOf(*screen) != typeName) {
    engine::Log::Error("The template " + prefab.path() + " carries no " + typeName +
                       " at its root");
    engine::DestroyImmediate(object);
    return nullptr;
  }
  object->SetName(prefab.name());
  return screen;
}

void GameManager::MakeCurrent(GameState* state) {
  currentState_ = state;
  AttachState(state);
  onOpenState_.Invoke(state);
}

void GameManager::Close(GameState* screen) {
  const float delay = screen->PreClose();
  engine::Destroy(screen->gameObject(), delay);
}

bool GameManager::ClosePopup(GameState* popup) {
  if (!popup) return false;
  const auto found = std::find(stateStack_.begin(), stateStack_.end(), popup);
  if (found == stateStack_.end()) return false;
  stateStack_.erase(found);
  Close(popup);
  return true;
}

int GameManager::ClosePopup(bool closeAll) {
  do {
    std::erase(stateStack_, nullptr);
    if (stateStack_.empty()) return 0;
    ClosePopup(stateStack_.front().get());
  } while (closeAll);
  return static_cast<int>(stateStack_.size());
}

void GameManager::Back(GameState* gameState) {
  if (!ClosePopup(gameState)) {
    if (!gameState || gameState != CurrentState()) return;
    CloseCurrentState();
  }
  GameState* top = CurrentPopup();
  onBackButton_.Invoke(top ? top : CurrentState());
}

GameState* GameManager::CurrentPopup() {
  std::erase(stateStack_, nullptr);
  return stateStack_.empty() ? nullptr : stateStack_.front().get();
}

bool GameManager::IsEmpty() {
  return !CurrentState() && !CurrentPopup() && typeStack_.empty();
}

std::vector<GameState*> GameManager::stateStack() {
  std::erase(stateStack_, nullptr);
  std::vector<GameState*> popups;
  for (const auto& popup : stateStack_) popups.push_back(popup.get());
  return popups;
}

void GameManager::AttachState(GameState* screen) {
  auto* rect = dynamic_cast<engine::RectTransform*>(screen->transform());
  if (!rect) return;
  auto* ownCanvas = screen->GetComponent<engine::Canvas>();
  if (!ownCanvas && Canvas()) {
    rect->SetParent(Canvas()->transform(), false);
  } else if (ownCanvas && ownCanvas->renderMode != engine::Canvas::RenderMode::ScreenSpaceOverlay &&
             !ownCanvas->worldCamera) {
    ownCanvas->worldCamera = engine::Camera::main();
  }
}

void GameManager::ResetAll() {
  typeStack_.clear();
  stateStack_.clear();
  currentState_ = nullptr;
  statesPath_ = "States/";
  canvas_ = nullptr;
  onBackButton_ = DoNothingEvent();
  onOpenState_ = DoNothingEvent();
}

}  // namespace Brevon
