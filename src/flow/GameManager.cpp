/*
 * Builds screens from templates and tracks them in a module held by the app: typeStack is the
 * history of state types, newest first, currentState the current state, and stateStack the open
 * popups, top first. States and popups are both built by CreateScreen, then recorded, attached to
 * a canvas and announced through onOpenState. Closing drops the screen from these records and
 * destroys its object after the delay that PreClose returns.
 */
#include "flow/GameManager.h"

#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/App.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Brevon {

GameManager::State& GameManager::state() {
  return engine::App::Get().Module<State>();
}

void GameManager::LateUpdate() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (GameState* popup = CurrentPopup()) {
    popup->Back();
  } else if (GameState* state = CurrentState()) {
    state->Back();
  }
}

// The new screen is built before the old one is closed, so a failed creation leaves the current
// state and the history as they were.
GameState* GameManager::OpenState(const ScreenType& type, bool resetStack) {
  GameState* screen = CreateState(type, "GameManager could not find ");
  if (!screen) return nullptr;
  if (GameState* current = CurrentState()) Close(current);
  if (resetStack) state().typeStack.clear();
  // Reopening the newest type adds no second entry: from [B, A], opening B keeps [B, A], while
  // opening C gives [C, B, A].
  if (state().typeStack.empty() || !(state().typeStack.front() == type)) {
    state().typeStack.insert(state().typeStack.begin(), type);
  }
  MakeCurrent(screen);
  return screen;
}

GameState* GameManager::CloseCurrentState() {
  if (state().typeStack.size() <= 1) return CurrentState();
  // The history keeps types, not screens, so the previous state is built anew: with [B, A], A is
  // created, then B leaves the history and its screen closes.
  GameState* previous = CreateState(state().typeStack[1], "GameManager could not find ");
  if (!previous) return CurrentState();
  state().typeStack.erase(state().typeStack.begin());
  if (GameState* current = CurrentState()) Close(current);
  MakeCurrent(previous);
  return previous;
}

GameState* GameManager::CreateState(const ScreenType& type, const std::string& missingMessage) {
  auto prefab = engine::Resources::Load<engine::Prefab>(state().statesPath + type.name);
  if (!prefab) {
    engine::Log::Error(missingMessage + type.name);
    return nullptr;
  }
  return CreateScreen(*prefab, type);
}

GameState* GameManager::OpenPopup(const engine::Prefab& prefab, const ScreenType& type) {
  GameState* popup = CreateScreen(prefab, type);
  if (!popup) return nullptr;
  state().stateStack.insert(state().stateStack.begin(), popup);
  engine::Resources::UnloadUnusedAssets();
  AttachState(popup);
  state().onOpenState.Invoke(popup);
  return popup;
}

GameState* GameManager::CreateScreen(const engine::Prefab& prefab, const ScreenType& type) {
  engine::GameObject* object = engine::PrefabInstantiator::Instantiate(prefab);
  if (!object) return nullptr;
  GameState* screen = object->GetComponent<GameState>();
  if (!screen || !type.isCarriedBy(*screen)) {
    engine::Log::Error("The template " + prefab.path() + " carries no " + type.name +
                       " at its root");
    engine::DestroyImmediate(object);
    return nullptr;
  }
  object->SetName(prefab.name());
  return screen;
}

void GameManager::MakeCurrent(GameState* screen) {
  // Set before the event, so a listener that asks for CurrentState() gets the new screen.
  state().currentState = screen;
  AttachState(screen);
  state().onOpenState.Invoke(screen);
}

void GameManager::Close(GameState* screen) {
  const float delay = screen->PreClose();
  engine::Destroy(screen->gameObject(), delay);
}

bool GameManager::ClosePopup(GameState* popup) {
  if (!popup) return false;
  const auto found = std::find(state().stateStack.begin(), state().stateStack.end(), popup);
  if (found == state().stateStack.end()) return false;
  state().stateStack.erase(found);
  Close(popup);
  return true;
}

int GameManager::ClosePopup(bool closeAll) {
  // With closeAll the loop ends only through the empty return, so the result is 0; without it,
  // three open popups give 2.
  do {
    std::erase(state().stateStack, nullptr);
    if (state().stateStack.empty()) return 0;
    ClosePopup(state().stateStack.front().get());
  } while (closeAll);
  return static_cast<int>(state().stateStack.size());
}

// The popup list is tried first. A screen that is neither an open popup nor the current state
// raises no event; when the last state stays open, the event is still raised.
void GameManager::Back(GameState* gameState) {
  if (!ClosePopup(gameState)) {
    if (!gameState || gameState != CurrentState()) return;
    CloseCurrentState();
  }
  GameState* top = CurrentPopup();
  state().onBackButton.Invoke(top ? top : CurrentState());
}

GameState* GameManager::CurrentPopup() {
  std::erase(state().stateStack, nullptr);
  return state().stateStack.empty() ? nullptr : state().stateStack.front().get();
}

bool GameManager::IsEmpty() {
  return !CurrentState() && !CurrentPopup() && state().typeStack.empty();
}

std::vector<GameState*> GameManager::stateStack() {
  std::erase(state().stateStack, nullptr);
  std::vector<GameState*> popups;
  for (const auto& popup : state().stateStack) popups.push_back(popup.get());
  return popups;
}

void GameManager::AttachState(GameState* screen) {
  auto* rect = dynamic_cast<engine::RectTransform*>(screen->transform());
  if (!rect) return;
  // A screen with its own canvas is not reparented; it gets the main camera only if that canvas is
  // not an overlay and has no camera yet.
  auto* ownCanvas = screen->GetComponent<engine::Canvas>();
  if (!ownCanvas && Canvas()) {
    rect->SetParent(Canvas()->transform(), false);
  } else if (ownCanvas && ownCanvas->renderMode != engine::Canvas::RenderMode::ScreenSpaceOverlay &&
             !ownCanvas->worldCamera) {
    ownCanvas->worldCamera = engine::Camera::main();
  }
}

}  // namespace Brevon
