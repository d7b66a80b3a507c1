/*
 * Counts finished runs level by level and estimates the time left from the average time per run so
 * far.
 */
#include "app/BalanceProgress.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

std::string MinutesAndSeconds(double seconds) {
  // Rounding comes before the split, so 59.6 seconds give 1:00 and not 0:60.
  const int whole = static_cast<int>(seconds + 0.5);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

BalanceProgress::BalanceProgress(int firstLevel, int lastLevel, int runsPerLevel)
    : firstLevel_(firstLevel),
      runsLeft_(static_cast<size_t>(lastLevel - firstLevel + 1), runsPerLevel),
      runsTotal_(runsPerLevel * (lastLevel - firstLevel + 1)) {}

// The level must lie in the constructor's range, as it indexes runsLeft_.
void BalanceProgress::Done(int level) {
  ++runsDone_;
  int& left = runsLeft_[static_cast<size_t>(level - firstLevel_)];
  if (--left > 0) return;
  ++levelsDone_;
  const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
  // With 40 of 100 runs done in 20 seconds, 20 / 40 * 60 leaves 30.
  const double remaining = elapsed / runsDone_ * (runsTotal_ - runsDone_);
  std::fprintf(stderr, "[Balance] levels %d/%zu done, %s so far, about %s left\n", levelsDone_,
               runsLeft_.size(), Elapsed().c_str(), MinutesAndSeconds(remaining).c_str());
}

std::string BalanceProgress::Elapsed() const {
  return MinutesAndSeconds(std::chrono::duration<double>(Clock::now() - start_).count());
}
