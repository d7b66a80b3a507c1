#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/platform/SaveQueue.h"

namespace engine {

// Writes saved files off the main thread, each crash-safely through AtomicFile. Write copies the
// bytes and returns at once; saves of one path still waiting coalesce (SaveQueue). The worker
// thread runs while there is something to write, so an idle game holds none (and a forked
// child starts its own). Outcomes reach their callbacks on the main thread, before the next
// frame's Update or in Flush; the App's end flushes.
class SaveWriter : public AppModule {
 public:
  using OnWritten = SaveQueue::OnWritten;

  SaveWriter() = default;
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  ~SaveWriter() override;

  // Queues bytes as the new content of path, on the running App's writer.
  static void Write(const std::filesystem::path& path, std::string_view bytes,
                    OnWritten onWritten = {});
  // Blocks until every save queued before it is on disk (or has failed), then calls the
  // outcomes due.
  static void Flush();

  void BeforeUpdate() override;

 private:
  struct Outcome {
    std::error_code error;
    std::vector<OnWritten> callbacks;
  };

  static SaveWriter& Running();
  void Queue(const std::filesystem::path& path, std::string_view bytes, OnWritten onWritten);
  void StartWorkerLocked();
  void Work();
  void WaitUntilIdle();
  void CallOutcomes();

  std::mutex mutex_;
  std::condition_variable idle_;
  SaveQueue queue_;
  std::vector<Outcome> outcomes_;
  std::atomic<bool> outcomesDue_{false};
  bool working_ = false;
  std::thread worker_;
};

}  // namespace engine
