/*
 * Gives screens their default behaviour: closing hides the UI and waits as long as HideAll
 * returns, and back goes through GameManager.
 */
#include "flow/GameState.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "flow/GameManager.h"
#include "ui/UiShowHide.h"

namespace Brevon {

float GameState::PreClose() {
  return UiShowHide::HideAll(*transform());
}

void GameState::Back() {
  GameManager::Back(this);
}

void GameState::Reset() {
  gameObject()->SetName(engine::TypeNameOf(*this));
}

}  // namespace Brevon
