/*
 * Reads the time from the system clock or, once a virtual start is set, as that start plus the
 * unscaled game time passed since. Both values live in a module of the App, so reading or setting
 * the clock goes through the current App, while RealSeconds and LocalOffset use the system alone.
 */
#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {

DeviceClock::State& DeviceClock::state() {
  return App::Get().Module<State>();
}

std::int64_t DeviceClock::Now() {
  return static_cast<std::int64_t>(std::floor(Read()));
}

double DeviceClock::Read() {
  const State& current = state();
  if (!current.virtualStart) return RealSeconds();
  // Set to 1000 at unscaled time 5, the clock reads 1002.5 at unscaled time 7.5.
  return *current.virtualStart + (Time::unscaledTime() - current.unscaledAtStart);
}

std::int64_t DeviceClock::LocalOffset(std::int64_t unixSeconds) {
  const std::time_t moment = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&moment, &local);
  return local.tm_gmtoff;
}

double DeviceClock::RealSeconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count();
}

bool DeviceClock::Set(double unixSeconds) {
  // NaN fails both comparisons in Within, so it is refused before any state changes.
  if (!Within(unixSeconds)) return false;
  State& current = state();
  current.virtualStart = unixSeconds;
  current.unscaledAtStart = Time::unscaledTime();
  return true;
}

void DeviceClock::StartVirtual(std::optional<double> unixSeconds) {
  Set(unixSeconds.value_or(std::floor(RealSeconds())));
}

bool DeviceClock::Advance(double seconds) {
  // On a real clock this also makes it virtual, starting from the shifted reading.
  return std::isfinite(seconds) && Set(Read() + seconds);
}

}  // namespace engine
