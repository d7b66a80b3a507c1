/*
 * Hands the Canvas on its own object to GameManager on Awake; without one, the registered canvas
 * stays as it was.
 */
#include "flow/GameCanvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/GameManager.h"

REGISTER_COMPONENT_AS(Brevon::GameCanvas, "GameCanvas");

namespace Brevon {

void GameCanvas::Awake() {
  if (auto* canvas = GetComponent<engine::Canvas>()) GameManager::SetCanvas(canvas);
}

}  // namespace Brevon
