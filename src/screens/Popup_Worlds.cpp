/*
 * Sets which social buttons show, wires the social link and the close button, then animates the
 * popup in. Visibility is decided once, when the popup starts.
 */
#include "screens/Popup_Worlds.h"

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/SocialAndSharing.h"
#include "profile/OroProfile.h"
#include "screens/ScreenStack.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Worlds);

void Popup_Worlds::Start() {
  if (facebookButton) facebookButton->gameObject()->SetActive(false);
  if (instagramButton) {
    instagramButton->gameObject()->SetActive(Oro::Profile::DidCheckInstagram());
    instagramButton->onClick.Add(
        *this, [] { Brevon::SocialAndSharing::OpenURL(Oro::Config::Socials().socialPageUrl); });
  }
  if (closeButton) {
    closeButton->onClick.Add(*this, [this] {
      // A second tap during the hide transition must not call Back again.
      if (ScreenStack::IsOpen(this)) Back();
    });
  }
  Brevon::UiShowHide::ShowAll(*transform());
}
