/*
 * Combines canvas groups into one state of alpha and two flags, either while descending a tree
 * (State::Apply) or by climbing from an object through its parents (Inherited). Both start from
 * full alpha and true flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiComponentKind.h"

REGISTER_COMPONENT_AS(engine::CanvasGroup, "CanvasGroup");

namespace engine {

void CanvasGroup::State::Apply(const CanvasGroup& group) {
  // Resetting before this group's own values are combined drops what came from above: 0.5 above
  // and 0.8 here give 0.8, not 0.4.
  if (group.ignoreParentGroups) *this = State();
  alpha *= group.alpha;
  interactable = interactable && group.interactable;
  blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
}

CanvasGroup::State CanvasGroup::Inherited(const Transform* transform) {
  // Combining is order-free, so the walk goes bottom up and stops at a group ignoring parents.
  State state;
  for (const Transform* node = transform; node; node = node->parent()) {
    bool ignoresParents = false;
    for (const auto& component : node->gameObject()->components()) {
      if (UiComponentKind::Of(*component) != UiComponentKind::Kind::CanvasGroup) continue;
      const auto* group = static_cast<const CanvasGroup*>(component.get());
      if (!group->enabled() || group->destroyed()) continue;
      state.alpha *= group->alpha;
      state.interactable = state.interactable && group->interactable;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      // Noted without leaving the loop, so the other groups on this object still count.
      ignoresParents = ignoresParents || group->ignoreParentGroups;
    }
    if (ignoresParents) break;
  }
  return state;
}

}  // namespace engine
