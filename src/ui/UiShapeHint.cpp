/*
 * Keeps one of two hint objects active, with Show setting the group's alpha to 0 and Update
 * raising it to 1.
 */
#include "ui/UiShapeHint.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(UiShapeHint);

void UiShapeHint::Show(bool dragUp) {
  engine::GameObject* shown = dragUp ? up.get() : down.get();
  engine::GameObject* other = dragUp ? down.get() : up.get();
  // Read before the objects are switched: repeating the same direction leaves a running fade
  // alone, while changing it restarts the fade from 0.
  const bool wasShown = gameObject()->activeSelf() && shown && shown->activeSelf();
  if (other) other->SetActive(false);
  if (shown) shown->SetActive(true);
  if (wasShown) return;
  if (group) group->alpha = 0;
  transform()->SetAsLastSibling();
  gameObject()->SetActive(true);
}

void UiShapeHint::Hide() {
  gameObject()->SetActive(false);
}

void UiShapeHint::Update() {
  if (!group || fadeIn <= 0) return;
  group->alpha = engine::Mathf::MoveTowards(group->alpha, 1, engine::Time::deltaTime() / fadeIn);
}
