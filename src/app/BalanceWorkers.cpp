/*
 * Forks worker processes, deals the tasks out among them by index and gathers their rows in the
 * parent, over one pipe per worker. Play does the forking: a child enters RunWorker and never
 * comes back from it, while the parent goes on to Collect, which polls the pipes, lets ReadFrom
 * cut the bytes into lines and at last waits for the children. A child's memory is its own after
 * the fork, so each row travels with its task's index, and rows arrive in whatever order the games
 * finish.
 */
#include "app/BalanceWorkers.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

// Writes all of `text` to the pipe; a line shorter than the pipe's atomic size arrives whole.
bool WriteToPipe(int pipe, const std::string& text) {
  // One write may take only part of the text, so the loop goes on from the first unsent byte. An
  // interrupting signal means another try.
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(pipe, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// A worker's log stays off standard output; its errors reach standard error with the run named.
void QuietLog(const std::string& run) {
  engine::Log::SetEcho(false);
  engine::Log::SetStackTraceType(engine::LogLevel::Info, engine::StackTraceType::None);
  engine::Log::SetStackTraceType(engine::LogLevel::Warning, engine::StackTraceType::None);
  // The listener holds a reference to `run`, so an error names the run being played at that
  // moment. The string must therefore outlive the listener.
  engine::Log::AddListener(
      [&run](engine::LogLevel level, const std::string& message, const std::string& /*trace*/) {
        if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) {
          std::fprintf(stderr, "[Balance] %s: %s\n", run.c_str(), message.c_str());
        }
      });
}

}  // namespace

BalanceWorkers::BalanceWorkers(std::vector<BalanceGame::Task> tasks,
                               std::vector<SkillProfile> skills, std::filesystem::path dataFolder)
    : tasks_(std::move(tasks)), skills_(std::move(skills)), dataFolder_(std::move(dataFolder)) {}

bool BalanceWorkers::Play(int jobs, const OnRow& onRow) {
  // Text still buffered here would be copied into each child by the fork and could be written
  // twice.
  std::fflush(stdout);
  std::fflush(stderr);
  std::vector<Worker> workers;
  bool started = true;
  for (int index = 0; index < jobs; ++index) {
    int ends[2];
    if (pipe(ends) != 0) {
      started = false;
      break;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      // Read ends of earlier pipes are inherited by the fork; only the parent is to hold them.
      for (const Worker& other : workers) close(other.pipe);
      RunWorker(index, jobs, ends[1]);
    }
    // A pipe reports its end only when every write end is closed. Were this copy left open,
    // Collect would wait forever.
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      started = false;
      break;
    }
    workers.push_back({pid, ends[0], {}});
  }
  if (!started) std::fprintf(stderr, "[Balance] Could not start a worker: %s\n", strerror(errno));
  // Workers already running are drained and waited for even when a later one could not start.
  const bool collected = Collect(workers, onRow);
  return started && collected && received_ == tasks_.size();
}

void BalanceWorkers::RunWorker(int index, int jobs, int pipe) {
  const std::filesystem::path folder = dataFolder_ / fmt::format("worker-{}", index);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  engine::Application::SetFolders(folder, folder / "cache");
  std::string run;
  QuietLog(run);
  int exitCode = 0;
  // With 3 jobs and 8 tasks, worker 1 plays tasks 1, 4 and 7. The first failure ends the worker's
  // share.
  for (size_t task = static_cast<size_t>(index); task < tasks_.size() && exitCode == 0;
       task += static_cast<size_t>(jobs)) {
    const BalanceGame::Task& played = tasks_[task];
    const SkillProfile& skill = skills_[static_cast<size_t>(played.skill)];
    run = fmt::format("level {} {} seed {}", played.level, skill.name, played.seed);
    const auto outcome = BalanceGame::Play(played, skill);
    if (!outcome) {
      std::fprintf(stderr, "[Balance] %s: the game did not boot\n", run.c_str());
      exitCode = 1;
    } else if (!WriteToPipe(pipe, fmt::format("{}\t{}\n", task,
                                              BalanceGame::Row(played, skill, *outcome)))) {
      exitCode = 1;
    }
  }
  close(pipe);
  std::fflush(stderr);
  // The parent's objects are the parent's to destroy.
  _exit(exitCode);
}

bool BalanceWorkers::Collect(std::vector<Worker>& workers, const OnRow& onRow) {
  std::vector<pollfd> polled;
  std::vector<Worker*> open;
  for (Worker& worker : workers) open.push_back(&worker);
  while (!open.empty()) {
    polled.clear();
    for (Worker* worker : open) polled.push_back({worker->pipe, POLLIN, 0});
    if (poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // Backwards, because erasing entry i moves only the entries after it, which are already
    // handled; polled[i] and open[i] stay a pair.
    for (size_t i = polled.size(); i-- > 0;) {
      if (polled[i].revents == 0) continue;
      if (!ReadFrom(*open[i], onRow)) {
        close(open[i]->pipe);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  // Pipes are left open here only when poll itself failed.
  bool succeeded = open.empty();
  for (const Worker& worker : workers) {
    int status = 0;
    if (waitpid(worker.pid, &status, 0) != worker.pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "[Balance] A worker failed (status %d)\n", status);
      succeeded = false;
    }
  }
  return succeeded;
}

bool BalanceWorkers::ReadFrom(Worker& worker, const OnRow& onRow) {
  char buffer[4096];
  const ssize_t n = read(worker.pipe, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) return false;
  // A read may end in the middle of a line; the rest waits in `pending` for the next read.
  worker.pending.append(buffer, static_cast<size_t>(n));
  size_t end;
  while ((end = worker.pending.find('\n')) != std::string::npos) {
    const std::string line = worker.pending.substr(0, end);
    worker.pending.erase(0, end + 1);
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const size_t index = std::strtoul(line.c_str(), nullptr, 10);
    // A skipped line is not counted in received_, so Play then returns false.
    if (index >= tasks_.size()) continue;
    ++received_;
    onRow(index, line.substr(tab + 1));
  }
  return true;
}
