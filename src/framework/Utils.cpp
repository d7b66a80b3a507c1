/*
 * Provides a stopwatch over three engine clocks and clock-style text for durations. The stopwatch
 * stores the clock readings at its last reset, and each timer subtracts its own reading from the
 * present one, so nothing needs updating per frame.
 */
#include "framework/Utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace Brevon {

// Starts from the present readings; a default-constructed watch has zeros and would measure from
// each clock's origin instead.
Utils::StopWatch Utils::StopWatch::Create() {
  StopWatch watch;
  watch.Reset();
  return watch;
}

Utils::StopWatch& Utils::StopWatch::Reset() {
  counter = static_cast<float>(engine::Time::time());
  unscaledCounter = static_cast<float>(engine::Time::unscaledTime());
  realtimeCounter = static_cast<float>(engine::Time::realtimeSinceStartup());
  return *this;
}

float Utils::StopWatch::Timer() const {
  return static_cast<float>(engine::Time::time()) - counter;
}

float Utils::StopWatch::UnscaledTimer() const {
  return static_cast<float>(engine::Time::unscaledTime()) - unscaledCounter;
}

float Utils::StopWatch::RealtimeTimer() const {
  return static_cast<float>(engine::Time::realtimeSinceStartup()) - realtimeCounter;
}

// Works in whole units of the last decimal shown: 75.25 with 2 decimals gives 7525 units, whole 75
// and remainder 25, hence "01:15.25". A decimals value outside 1 to 3 shows none.
std::string Utils::TimeToString(double time, int decimals) {
  const int places = decimals >= 1 && decimals <= 3 ? decimals : 0;
  const long long scale = places == 1 ? 10 : places == 2 ? 100 : places == 3 ? 1000 : 1;
  // Rounded once to the places shown (halves away from zero), so 59.6 s reads 01:00; a
  // negative time reads as zero.
  const long long units = std::llround(std::max(time, 0.0) * static_cast<double>(scale));
  const long long whole = units / scale;
  const long long hours = whole / 3600;
  const long long minutes = (whole % 3600) / 60;
  std::string secondsText = fmt::format("{:02}", whole % 60);
  if (places > 0) secondsText += fmt::format(".{:0{}}", units % scale, places);
  if (whole < 3600) return fmt::format("{:02}:{}", minutes, secondsText);
  return fmt::format("{:02}:{:02}:{}", hours, minutes, secondsText);
}

}  // namespace Brevon
