/*
 * Binds the click sound to the button on the same object when the component starts; with no button
 * there is nothing to bind, so the component destroys itself.
 */
#include "screens/UiButtonSound.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/AudioManager.h"
#include "world/Factory.h"

REGISTER_COMPONENT(UiButtonSound);

void UiButtonSound::Start() {
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button) {
    engine::Destroy(this);
    return;
  }
  button->onClick.Add(*this,
                      [] { Brevon::AudioManager::PlaySound(Oro::Factory::Sounds().buttonClick); });
}
