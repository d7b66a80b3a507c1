/*
 * Recolours the key slots from the profile's count in an endless routine; with 2 keys held, slots
 * 0 and 1 are white and later ones take disabledKeyColor.
 */
#include "screens/UiKeysView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Wait.h"
#include "profile/OroProfile.h"

REGISTER_COMPONENT(UiKeysView);

void UiKeysView::Start() {
  StartRoutine(Refresh());
}

engine::Routine UiKeysView::Refresh() {
  while (true) {
    const int held = Oro::Profile::Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i]) keys[i]->color = static_cast<int>(i) < held ? glm::vec4(1) : disabledKeyColor;
    }
    co_await engine::Wait::Realtime(kRefreshSeconds);
  }
}
