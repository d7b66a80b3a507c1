#pragma once

#include <string>

#include "engine/core/AppModule.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Base.h"

// The schedule event of local notifications: raised once per absence, when the app goes to the
// background or quits, so that subscribers schedule theirs. Sending only logs what would be
// scheduled; the device's notification service is not wired yet.
class MobileNotification : public Brevon::Base {
 public:
  static constexpr int kMinDelay = 10;

  static engine::Event<>& OnScheduleNotification() { return state().onSchedule; }
  // "title|message": the first two parts, both non-empty; anything else is dropped.
  static void SendNotification(int delaySeconds, const std::string& text,
                               const std::string& largeIcon);
  // Raises the schedule event unless it was raised since the app last came back.
  static void RaiseSchedule();

  // Start-up hook: the hidden "MobileNotification" object that follows the app's lifecycle.
  static void Initialize();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct State : engine::AppModule {
    engine::Event<> onSchedule;
    bool scheduled = false;
    engine::Ref<MobileNotification> instance;
  };
  static State& state();
};
