/*
 * Plays every combination of level, skill and seed and writes the outcomes as one CSV file. Run
 * loads the skills, lists the tasks and hands them to the workers; each row is stored under its
 * task's index, so the file's order does not depend on which run ends first. The games' saves go
 * to a scratch folder, which is removed before success or failure is reported.
 */
#include "app/BalanceRun.h"

#include <fmt/format.h>
#include <sched.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>

#include "app/BalanceConfig.h"
#include "app/BalanceProgress.h"
#include "app/BalanceWorkers.h"
#include "engine/core/App.h"

namespace {

// Counts the processors this process may run on, not those installed, so a restricted run does not
// start too many workers; 1 when the system gives no answer.
int ProcessorsAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  return std::max(CPU_COUNT(&set), 1);
}

std::vector<SkillProfile> LoadSkills() {
  // The app lives only for the load; the skills are returned as a copy that outlasts it.
  engine::App app;
  return BalanceConfig::Instance().skills;
}

// A fresh folder for the workers' throwaway saves, in memory where the system has it: each game
// saves its profile and preferences with a sync, which on a disk costs more than a short run.
std::optional<std::filesystem::path> MakeScratchFolder() {
  std::error_code error;
  const std::filesystem::path memory = "/dev/shm";
  const std::filesystem::path parent = std::filesystem::is_directory(memory, error)
                                           ? memory
                                           : std::filesystem::temp_directory_path();
  // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds the
  // real name.
  std::string name = (parent / "oro-balance-XXXXXX").string();
  if (!mkdtemp(name.data())) return std::nullopt;
  return std::filesystem::path(name);
}

bool WriteCsv(const std::filesystem::path& file, const std::vector<std::string>& rows) {
  std::ofstream out(file, std::ios::trunc);
  out << BalanceGame::kHeader << '\n';
  for (const std::string& row : rows) out << row << '\n';
  // Closing flushes what is still buffered, so a failed last write shows in the state returned
  // below.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

// "7" gives levels 7 to 7 and "3-12" gives 3 to 12, while "0" and "5-2" give nothing. The limit of
// four digits keeps stoi from overflowing.
std::optional<std::pair<int, int>> BalanceRun::ParseLevels(const std::string& text) {
  static const std::regex pattern(R"((\d{1,4})(?:-(\d{1,4}))?)");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return std::nullopt;
  const int first = std::stoi(match[1]);
  const int last = match[2].matched ? std::stoi(match[2]) : first;
  if (first < 1 || last < first) return std::nullopt;
  return std::make_pair(first, last);
}

// Every level and skill gets the same seeds: seed 10 with 3 runs gives 10, 11 and 12, so skills
// can be compared on equal terms.
std::vector<BalanceGame::Task> BalanceRun::Tasks(const Options& options, int skills) {
  std::vector<BalanceGame::Task> tasks;
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    for (int skill = 0; skill < skills; ++skill) {
      for (int run = 0; run < options.runs; ++run) {
        tasks.push_back({level, skill, options.seed + static_cast<std::uint32_t>(run)});
      }
    }
  }
  return tasks;
}

int BalanceRun::Run(const Options& options) {
  const std::vector<SkillProfile> skills = LoadSkills();
  if (skills.empty()) {
    std::fprintf(stderr, "[Balance] Configs/BalanceConfig names no skills\n");
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(options.out, error);
  const auto data = MakeScratchFolder();
  if (!data) {
    std::fprintf(stderr, "[Balance] Could not make a folder for the games' saves: %s\n",
                 strerror(errno));
    return 1;
  }
  const auto tasks = Tasks(options, static_cast<int>(skills.size()));
  // Zero or fewer jobs means one for each available processor, and there are never more workers
  // than tasks: 16 processors and 6 tasks give 6.
  const int jobs = std::clamp(options.jobs > 0 ? options.jobs : ProcessorsAvailable(), 1,
                              static_cast<int>(tasks.size()));
  std::vector<std::string> rows(tasks.size());
  BalanceProgress progress(options.firstLevel, options.lastLevel,
                           static_cast<int>(skills.size()) * options.runs);
  BalanceWorkers workers(tasks, skills, *data);
  const bool played = workers.Play(jobs, [&](size_t index, const std::string& row) {
    rows[index] = row;
    progress.Done(tasks[index].level);
  });
  std::filesystem::remove_all(*data, error);
  if (!played) {
    std::fprintf(stderr, "[Balance] Not every run was played; %s not written\n",
                 (options.out / "balance.csv").c_str());
    return 1;
  }
  if (!WriteCsv(options.out / "balance.csv", rows)) {
    std::fprintf(stderr, "[Balance] Could not write %s\n", (options.out / "balance.csv").c_str());
    return 1;
  }
  std::fprintf(stderr, "[Balance] %zu runs of levels %d to %d in %s with %d workers\n",
               tasks.size(), options.firstLevel, options.lastLevel, progress.Elapsed().c_str(),
               jobs);
  return 0;
}
