#pragma once

#include <chrono>
#include <string>
#include <vector>

// The balancing run's progress line on standard error, written whenever a level's last run
// comes in: "[Balance] levels 12/60 done, 0:45 so far, about 3:10 left".
class BalanceProgress {
 public:
  BalanceProgress(int firstLevel, int lastLevel, int runsPerLevel);

  void Done(int level);
  // "m:ss" since the start.
  std::string Elapsed() const;

 private:
  using Clock = std::chrono::steady_clock;

  int firstLevel_;
  std::vector<int> runsLeft_;
  int levelsDone_ = 0;
  int runsDone_ = 0;
  int runsTotal_;
  Clock::time_point start_ = Clock::now();
};
