/*
 * Switches the object off as it wakes if the profile's level is 1 or lower; nothing here switches
 * it on again.
 */
#include "screens/UiViewOnLevel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "profile/Profile.h"

REGISTER_COMPONENT(UiViewOnLevel);

void UiViewOnLevel::Awake() {
  if (Infrastructure::Profile::Level() <= 1) gameObject()->SetActive(false);
}
