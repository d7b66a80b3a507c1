/*
 * Holds game time from Awake until an answer, with both buttons and the back key meeting in
 * Answer.
 */
#include "screens/Popup_Pause.h"

#include "engine/assets/ComponentRegistry.h"
#include "flow/GameManager.h"
#include "screens/ScreenStack.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_Pause);

Popup_Pause* Popup_Pause::Setup(Handler handler) {
  handler_ = std::move(handler);
  if (homeButton) homeButton->onClick.Add(*this, [this] { Answer(true); });
  if (resumeButton) resumeButton->onClick.Add(*this, [this] { Answer(false); });
  return this;
}

void Popup_Pause::Awake() {
  pause_.Hold();
}

void Popup_Pause::Start() {
  Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_Pause::Back() {
  Answer(false);
}

void Popup_Pause::Answer(bool goHome) {
  // The first answer takes the popup off the stack, so later ones stop here.
  if (!ScreenStack::IsOpen(this)) return;
  Brevon::GameManager::Back(this);
  // Time is released and the popup closed before the handler runs, so the handler starts from the
  // running game.
  pause_.Release();
  if (const Handler handler = std::exchange(handler_, nullptr)) handler(goHome);
}

Brevon::BotTap Popup_Pause::BotAnswer(const Brevon::BotWishes&) {
  return {homeButton.get()};
}
