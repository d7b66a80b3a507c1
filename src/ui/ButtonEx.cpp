/*
 * Changes a button's look and state through the objects around it, and returns the button it was
 * given, null included, so calls can be nested without a check between them.
 */
#include "ui/ButtonEx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Brevon {

engine::Button* ButtonEx::SetInteractable(engine::Button* button, bool interactable) {
  if (!button) return nullptr;
  engine::GameObject* object = button->gameObject();
  auto* group = object->GetComponent<engine::CanvasGroup>();
  if (!group) group = object->AddComponent<engine::CanvasGroup>();
  // The alpha goes to the group and the button's colours stay unchanged: with a disabled alpha of
  // 0.5 the group gets 0.5.
  group->alpha = interactable ? button->colors.normalColor.a : button->colors.disabledColor.a;
  button->interactable = interactable;
  return button;
}

engine::Button* ButtonEx::SetText(engine::Button* button, const std::string& text) {
  if (!button) return nullptr;
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) {
    label->text = text;
  }
  return button;
}

}  // namespace Brevon
