/*
 * Forwards show and hide requests to Loading, which keeps the count, and picks the cover's content
 * anew each frame.
 */
#include "screens/Popup_Loading.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "framework/SocialAndSharing.h"
#include "screens/Loading.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Loading);

void Popup_Loading::Show() {
  Loading::Show();
}

void Popup_Loading::Hide() {
  Loading::Hide();
}

void Popup_Loading::Start() {
  if (updateButton) {
    updateButton->onClick.Add(*this, [] {
      Brevon::SocialAndSharing::OpenPage();
      engine::Application::Quit();
    });
  }
  if (Loading::instance()) Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_Loading::Update() {
  // Polled rather than read once, so a forced update found while the cover is open still swaps the
  // panels.
  const bool forced = Loading::ForcedUpdate();
  if (updateObject) updateObject->SetActive(forced);
  if (defaultObject) defaultObject->SetActive(!forced);
  // Repeated each frame to keep the cover after siblings added later.
  transform()->SetAsLastSibling();
}
