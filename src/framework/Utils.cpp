#include "framework/Utils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Time.h"

namespace Brevon {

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

std::string Utils::TimeToString(double time, int decimals) {
  const auto whole = static_cast<long long>(time);
  const long long hours = whole / 3600;
  const long long minutes = (whole % 3600) / 60;
  const double seconds = std::fmod(time, 60.0);
  const int places = decimals >= 1 && decimals <= 3 ? decimals : 0;
  const int width = places == 0 ? 2 : 3 + places;
  const std::string secondsText = fmt::format("{:0{}.{}f}", seconds, width, places);
  if (whole < 3600) return fmt::format("{:02}:{}", minutes, secondsText);
  return fmt::format("{:02}:{:02}:{}", hours, minutes, secondsText);
}

}  // namespace Brevon
