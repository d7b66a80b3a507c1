/*
 * Opens the rating popup and moves the follow-up task into it.
 */
#include "screens/RateusPrompt.h"

#include "flow/GameManager.h"
#include "screens/Popup_Rateus.h"

void RateusPrompt::Open(Rateus::Action nextTask) {
  if (auto* popup = Brevon::GameManager::OpenPopup<Popup_Rateus>()) {
    popup->Setup(std::move(nextTask));
  }
}
