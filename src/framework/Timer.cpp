/*
 * Keeps countdowns by id that go on across restarts. The list is loaded on first use into the app
 * module's state, and the static methods work on that copy; Save writes the whole list back. Each
 * entry stores a start time and the last time seen, so the remainder is computed on request and no
 * per-frame tick is needed.
 */
#include "framework/Timer.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Startup.h"
#include "engine/platform/DeviceClock.h"
#include "framework/PlayerPrefsEx.h"

REGISTER_COMPONENT_AS(Brevon::Online::Timer, "Timer");
STARTUP_HOOK(AfterSceneLoad, Brevon::Online::Timer::Initialize);

namespace Brevon::Online {

Timer::State& Timer::state() {
  return engine::App::Get().Module<State>();
}

std::vector<Timer::TimeData>& Timer::Timers() {
  State& current = state();
  // The flag, not an empty list, marks a finished load, so having no timers does not cause a read
  // on every call.
  if (!current.loaded) {
    current.data = PlayerPrefsEx::GetObject(kStoreKey, std::vector<TimeData>{});
    current.loaded = true;
  }
  return current.data;
}

// The pointer goes into the vector and is valid only until a timer is added or removed.
Timer::TimeData* Timer::Find(int timerId) {
  auto& timers = Timers();
  auto found = std::find_if(timers.begin(), timers.end(),
                            [timerId](const TimeData& timer) { return timer.id == timerId; });
  return found == timers.end() ? nullptr : &*found;
}

void Timer::Set(int timerId, float duration, std::int64_t startTime) {
  TimeData* timer = Find(timerId);
  if (!timer) timer = &Timers().emplace_back(TimeData{timerId});
  const std::int64_t now = CurrentSeconds();
  timer->duration = duration;
  timer->startTime = startTime == 0 ? now : startTime;
  timer->lastSeen = now;
  Save();
}

int Timer::GetRemainSeconds(int timerId, float duration) {
  if (!Find(timerId)) Set(timerId, duration, 0);
  // Looked up again because Set may have grown the vector.
  TimeData& timer = *Find(timerId);
  const std::int64_t now = CurrentSeconds();
  Observe(timer, now);
  // Subtracted as integers before the cast, since a float cannot hold present-day epoch seconds
  // exactly. The cap stops a start time in the future from giving more than the duration; an
  // expired timer goes negative.
  const float remain = timer.duration + static_cast<float>(timer.startTime - now);
  return static_cast<int>(std::floor(std::min(remain, timer.duration)));
}

void Timer::Observe(TimeData& timer, std::int64_t now) {
  if (now < timer.lastSeen) {
    // Moves the start back with the clock so the remainder holds. With duration 60, start 1000 and
    // last seen 1030, a clock at 1010 makes the start 980: 30 seconds remain, as before.
    timer.startTime -= timer.lastSeen - now;
    timer.lastSeen = now;
    Save();
    return;
  }
  timer.lastSeen = now;
}

bool Timer::Exist(int timerId) {
  return Find(timerId) != nullptr;
}

void Timer::Remove(int timerId) {
  std::erase_if(Timers(), [timerId](const TimeData& timer) { return timer.id == timerId; });
}

std::chrono::system_clock::time_point Timer::UnixTimeToLocalTime(std::int64_t seconds) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&moment, &local);
  return std::chrono::system_clock::from_time_t(moment) + std::chrono::seconds(local.tm_gmtoff);
}

std::int64_t Timer::CurrentSeconds() {
  const std::int64_t now = engine::DeviceClock::Now();
  return kUnixEpochSeconds + now + engine::DeviceClock::LocalOffset(now);
}

void Timer::Save() {
  PlayerPrefsEx::SetObject(kStoreKey, Timers());
}

void Timer::Initialize() {
  if (state().instance) return;
  auto* object = engine::GameObject::Create("Timer");
  object->hideFlags = engine::HideFlags::HideInHierarchy;
  engine::App::Get().DontDestroyOnLoad(object);
  state().instance = object->AddComponent<Timer>();
}

void Timer::Awake() {
  Timers();
}

void Timer::OnApplicationPause(bool) {
  Save();
}

void Timer::OnApplicationQuit() {
  Save();
}

}  // namespace Brevon::Online
