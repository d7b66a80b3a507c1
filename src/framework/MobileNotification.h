#pragma once

#include <string>

#include "engine/core/AppModule.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Brevon {

// The device side of reminder notifications, on the hidden object "MobileNotification": it
// registers the channel, cancels pending notifications whenever the app is in front and, when
// the app goes to the background or quits, raises OnScheduleNotification once per absence.
class MobileNotification : public engine::Component {
 public:
  // Shortest delay in seconds that is scheduled.
  static constexpr int minDelay = 10;
  static constexpr const char* kLogName = "[LocalPush] ";
  static constexpr const char* kTestText = "This is a test!";

  static engine::Event<>& OnScheduleNotification() { return state().onScheduleNotification; }
  static bool localPushScheduled() { return state().localPushScheduled; }

  // Start-up hook: the hidden object, unless one exists.
  static void Initialize();

  // "title|message" (further parts ignored); nothing for an empty title or message.
  static void SendNotification(int delaySeconds, const std::string& text,
                               const std::string& largIcon);
  // Nothing for a delay under minDelay.
  static void SendNotification(int delaySeconds, const std::string& title,
                               const std::string& message, const std::string& largIcon);
  // Console "game notif": a notification of the product's name and kTestText after the delay;
  // a delay under minDelay is refused with a log line.
  static void TestNotif(int delayInSeconds);

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static void RaiseSchedule();
  static void DropText(const std::string& text);
  static void CancelAll();

  struct State : engine::AppModule {
    engine::Event<> onScheduleNotification;
    bool localPushScheduled = false;
  };
  static State& state();
};

}  // namespace Brevon
