/*
 * Prepares the social page buttons and the close button, then shows the popup.
 */
#include "screens/Popup_Worlds.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "profile/OroProfile.h"
#include "screens/ScreenStack.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Worlds);

void Popup_Worlds::Start() {
  if (facebookButton) facebookButton->gameObject()->SetActive(false);
  if (instagramButton) {
    // Visible only when the profile's Instagram check is already recorded; a click just logs the
    // page.
    instagramButton->gameObject()->SetActive(Oro::Profile::DidCheckInstagram());
    // Opening pages in the system browser comes with the store intents.
    instagramButton->onClick.Add(*this, [this] {
      engine::Log::Info("[Popup_Worlds] The browser cannot open " + socialPage + " yet");
    });
  }
  if (closeButton) {
    closeButton->onClick.Add(*this, [this] {
      // A click that arrives after the popup has left the stack must not trigger Back again.
      if (ScreenStack::IsOpen(this)) Back();
    });
  }
  Brevon::UiShowHide::ShowAll(*transform());
}
