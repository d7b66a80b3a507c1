#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/AppModule.h"

namespace engine {

// The device's date and time, the one clock that countdowns, rewards and notifications read.
// It is the real clock unless made virtual (headless runs, the driver, tests): a virtual clock
// starts at a given moment, advances with the unscaled game time and can be set or moved like
// a phone's clock, so a run never waits on the wall clock and repeats exactly.
class DeviceClock {
 public:
  // The moments a clock may read: 1970 to the end of year 9999, in seconds since the epoch.
  static constexpr double kMinSeconds = 0;
  static constexpr double kMaxSeconds = 253402300799;

  // Whole seconds since the Unix epoch (UTC).
  static std::int64_t Now();
  // Seconds since the Unix epoch with their fraction.
  static double Read();
  // The device's offset of local time from UTC at that moment, in seconds.
  static std::int64_t LocalOffset(std::int64_t unixSeconds);
  // The real clock, whatever the device clock is.
  static double RealSeconds();

  static bool isVirtual() { return state().virtualStart.has_value(); }
  // Makes the clock virtual, reading `unixSeconds` now; false (nothing changes) for a moment
  // outside kMinSeconds .. kMaxSeconds or not finite.
  static bool Set(double unixSeconds);
  // Makes the clock virtual from `unixSeconds` (checked by the caller), or from the real
  // time's whole second.
  static void StartVirtual(std::optional<double> unixSeconds);
  // Moves the clock forward or back (a virtual one from its reading); false like Set.
  static bool Advance(double seconds);
  static bool Within(double unixSeconds) {
    return unixSeconds >= kMinSeconds && unixSeconds <= kMaxSeconds;
  }

 private:
  struct State : AppModule {
    // The reading when made virtual, and the unscaled game time then.
    std::optional<double> virtualStart;
    double unscaledAtStart = 0;
  };
  static State& state();
};

}  // namespace engine
