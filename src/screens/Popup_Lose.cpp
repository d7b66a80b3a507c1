/*
 * Plays the lose sound and saves the profile when shown, then waits for the button or the back
 * key, which both end in Continue. Continue closes the popup, runs the stored action and asks for
 * the level-end advert, in that order.
 */
#include "screens/Popup_Lose.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/GameManager.h"
#include "framework/AudioManager.h"
#include "profile/Profile.h"
#include "screens/ScreenStack.h"
#include "services/OroAd.h"
#include "ui/UiScreenFade.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"

REGISTER_COMPONENT(Popup_Lose);

Popup_Lose* Popup_Lose::Setup(std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  if (button) button->onClick.Add(*this, [this] { Continue(); });
  return this;
}

void Popup_Lose::Start() {
  Brevon::UiShowHide::ShowAll(*transform());
  Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().lose);
  Infrastructure::Profile::Save();
}

void Popup_Lose::Back() {
  Continue();
}

void Popup_Lose::Continue() {
  // Once the popup has left the stack, a further tap or back key must not repeat the action and
  // the advert.
  if (!ScreenStack::IsOpen(this)) return;
  if (button) button->interactable = false;
  // The level is built again under the dimmed world: it fades in from the veil.
  Brevon::UiScreenFade::CoverAtOnce();
  Brevon::GameManager::Back(this);
  if (const auto onClose = std::exchange(onClose_, nullptr)) onClose();
  Oro::Ad::ShowLevelEnd();
}

Brevon::BotTap Popup_Lose::BotAnswer(const Brevon::BotWishes&) {
  return {button.get()};
}
