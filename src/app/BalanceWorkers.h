#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/BalanceGame.h"
#include "app/SkillProfile.h"

// The worker processes of a balancing run. Worker k plays tasks k, k + jobs, k + 2 jobs ...
// in a data folder of its own and sends one line per task back through a pipe: the task's
// index, a tab and its CSV row.
class BalanceWorkers {
 public:
  // Called on the parent with each task's index and row as it arrives.
  using OnRow = std::function<void(size_t index, const std::string& row)>;

  BalanceWorkers(std::vector<BalanceGame::Task> tasks, std::vector<SkillProfile> skills,
                 std::filesystem::path dataFolder);

  // Starts `jobs` workers and collects their rows; false when a worker could not start, failed
  // or left tasks unplayed.
  bool Play(int jobs, const OnRow& onRow);

 private:
  struct Worker {
    int pid = -1;
    int pipe = -1;
    std::string pending;
  };

  [[noreturn]] void RunWorker(int index, int jobs, int pipe);
  bool Collect(std::vector<Worker>& workers, const OnRow& onRow);
  // False once the worker's pipe has closed.
  bool ReadFrom(Worker& worker, const OnRow& onRow);

  std::vector<BalanceGame::Task> tasks_;
  std::vector<SkillProfile> skills_;
  std::filesystem::path dataFolder_;
  size_t received_ = 0;
};
