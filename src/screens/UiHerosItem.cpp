/*
 * Draws one hero slot and selects its hero on a tap. Setup has to come first, as it stores the id
 * and the colours that UpdateVisual uses. A successful selection redraws the slots under the same
 * parent, because the slot selected before must lose its highlight.
 */
#include "screens/UiHerosItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "profile/HeroShop.h"
#include "profile/OroProfile.h"
#include "world/Factory.h"

REGISTER_COMPONENT(UiHerosItem);

UiHerosItem* UiHerosItem::Setup(int heroId) {
  heroId_ = heroId;
  // Replaces a defaultColor set through Fields. Both colours start equal, so an owned slot differs
  // from a locked one only by its full alpha.
  if (backImage) defaultColor = lockedColor_ = backImage->color;
  if (button) button->onClick.Add(*this, [this] { OnClick(); });
  UpdateVisual();
  return this;
}

void UiHerosItem::OnClick() {
  if (!Oro::HeroShop::Select(heroId_)) return;
  for (auto* slot : transform()->parent()->gameObject()->GetComponentsInChildren<UiHerosItem>()) {
    slot->UpdateVisual();
  }
}

void UiHerosItem::UpdateVisual() {
  const bool owned = Oro::Profile::HasHero(heroId_);
  if (backImage) {
    glm::vec4 color = owned && Oro::Profile::Hero() == heroId_ ? kSelectedColor
                      : owned                                  ? defaultColor
                                                               : lockedColor_;
    if (owned) color.a = 1.0f;
    backImage->color = color;
  }
  if (lockedMark) lockedMark->SetActive(!owned);
  if (!heroImage) return;
  // A locked hero, or one without a visual, gets null and its face is hidden.
  const auto* visual = owned ? Oro::Factory::Heros::GetVisual(heroId_) : nullptr;
  heroImage->gameObject()->SetActive(visual != nullptr);
  if (visual) heroImage->sprite = visual->sprite;
}
