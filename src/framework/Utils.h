#pragma once

#include <string>

namespace Brevon {

class Utils {
 public:
  // Measures game, unscaled and real time from the moment it was last reset.
  struct StopWatch {
    float counter = 0;
    float unscaledCounter = 0;
    float realtimeCounter = 0;

    static StopWatch Create();
    StopWatch& Reset();
    float Timer() const;
    float UnscaledTimer() const;
    float RealtimeTimer() const;
  };

  // Clock text of a countdown: "mm:ss" below an hour, "hh:mm:ss" from then on, with
  // 0 to 3 decimals of seconds ("01:15", "01:02:05.5").
  static std::string TimeToString(double time, int decimals);
};

}  // namespace Brevon
