#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/core/Ref.h"
#include "framework/Base.h"

namespace Brevon::Online {

// Named countdowns persisted across runs, on the device's clock. Each timer keeps the latest
// clock reading it has seen, so a clock set back shifts its start by the same amount: the
// countdown neither restarts, nor pays twice, nor grows. The component lives on the hidden
// object "Timer" and saves on pause, resume and quit.
class Timer : public Base {
 public:
  struct TimeData {
    int id = 0;
    std::int64_t startTime = 0;
    float duration = 0;
    // The latest clock reading seen for this timer.
    std::int64_t lastSeen = 0;

    template <class F>
    void Fields(F& f) {
      f("id", id);
      f("startTime", startTime);
      f("duration", duration);
      f("lastSeen", lastSeen);
    }
  };

  static constexpr const char* kStoreKey = "Brevon.Online.Timer";
  // Seconds from 1 January of year 1 to 1 January 1970.
  static constexpr std::int64_t kUnixEpochSeconds = 62135596800;

  static void Set(int timerId, float duration, std::int64_t startTime = 0);
  // Seconds left, negative once run out; creates the timer with `duration` when missing.
  static int GetRemainSeconds(int timerId, float duration);
  static bool Exist(int timerId);
  static void Remove(int timerId);
  static const std::vector<TimeData>& data() { return state().data; }

  static std::chrono::system_clock::time_point UnixTimeToLocalTime(std::int64_t seconds);
  // Whole seconds from 1 January of year 1 to the local time of engine::DeviceClock.
  static std::int64_t CurrentSeconds();

  // Start-up hook: the hidden "Timer" object, which loads the stored timers.
  static void Initialize();
  static void Save();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct State : engine::AppModule {
    std::vector<TimeData> data;
    bool loaded = false;
    engine::Ref<Timer> instance;
  };
  static State& state();
  static std::vector<TimeData>& Timers();
  static TimeData* Find(int timerId);
  // Shifts the start back by as much as the clock went back since the last reading.
  static void Observe(TimeData& timer, std::int64_t now);
};

}  // namespace Brevon::Online
