/*
 * Finds or creates the App's one cached Game, and opens the main state once loading completes.
 */
#include "app/Game.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "flow/Loader.h"
#include "profile/OroProfile.h"
#include "screens/State_Main.h"

REGISTER_COMPONENT_AS(Brevon::Game, "Game");

namespace Brevon {

Game::State& Game::state() {
  return engine::App::Get().Module<State>();
}

Game* Game::Instance() {
  // The scene is searched before anything is created, so a Game already placed there is used.
  if (!state().instance) state().instance = engine::App::Get().FindObjectOfType<Game>();
  if (!state().instance)
    state().instance = engine::GameObject::Create("Game")->AddComponent<Game>();
  return state().instance.get();
}

void Game::Awake() {
  Infrastructure::Loader::OnLoadCompleted().Add(*this, &Game::OnLoadCompleted);
}

void Game::OnLoadCompleted() {
  // The session starts first, so State_Main opens with it begun.
  Oro::Profile::StartFirstSession();
  GameManager::OpenState<State_Main>(false);
}

}  // namespace Brevon
