/*
 * Once a second the widget asks the daily reward service for the seconds left and redraws label
 * and animation from the answer, keeping no time of its own. A tap checks readiness again before
 * opening the chest. The wait restarts only in the callback handed to the chest, so a chest popup
 * that fails to open costs the player nothing.
 */
#include "screens/UiDailyReward.h"

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "flow/GameManager.h"
#include "screens/Popup_Chest.h"
#include "screens/Popup_Confirm.h"
#include "services/DailyReward.h"

REGISTER_COMPONENT(UiDailyReward);

void UiDailyReward::Start() {
  if (button) button->onClick.Add(*this, [this] { Claim(); });
}

// A deactivated widget's routine stops; the countdown starts again each time it shows.
void UiDailyReward::OnEnable() {
  StartRoutine(Tick());
}

engine::Routine UiDailyReward::Tick() {
  while (true) {
    Refresh();
    co_await engine::Wait::Seconds(1);
  }
}

void UiDailyReward::Refresh() {
  const int remain = Oro::DailyReward::RemainSeconds();
  if (remain <= 0) {
    if (label) label->text = kReadyText;
    if (animator) animator->PlayById(0, true);
    return;
  }
  if (label) label->text = Oro::DailyReward::FormatCountdown(remain);
  if (animator) animator->Stop();
}

void UiDailyReward::Claim() {
  if (!Oro::DailyReward::Ready()) {
    if (auto* notReady = Brevon::GameManager::OpenPopup<Brevon::Popup_Confirm>()) {
      notReady->Setup(kNotReadyText, true, false, nullptr);
    }
    return;
  }
  auto* chest = Brevon::GameManager::OpenPopup<Popup_Chest>();
  if (!chest) return;
  if (button) button->interactable = false;
  // The callback may outlive this widget, so it holds a Ref: the timer restarts in either case,
  // and the redraw happens only if the widget still exists.
  chest->Setup(Oro::Config::DailyReward().reward, "dailyReward",
               [self = engine::Ref<UiDailyReward>(this)] {
                 Oro::DailyReward::Restart();
                 if (self) self->Refresh();
               });
  DelayCall(1, [this] {
    if (button) button->interactable = true;
  });
}
