/*
 * Runs queued file writes on a worker thread, or inside the call itself on the web, and collects
 * their results for the main thread. One mutex guards the queue, the results and the working flag;
 * it is released during file access and while callbacks run.
 */
#include "engine/platform/SaveWriter.h"

#include <cerrno>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Guarded.h"
#include "engine/core/ModuleOrder.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WebStorage.h"

namespace engine {

ENGINE_MODULE(SaveWriter, ModuleOrder::kSaves);

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

// The write's outcome, read from errno on the thread that wrote.
std::error_code WriteNow(const std::filesystem::path& path, std::string_view bytes) {
  // Cleared first so that an older error is not reported; a failure that sets no errno becomes
  // EIO.
  errno = 0;
  if (AtomicFile::Write(path, bytes)) return {};
  return {errno ? errno : EIO, std::generic_category()};
}

}  // namespace

SaveWriter::~SaveWriter() {
  // The worker uses this object's members and must be joined before they are destroyed.
  WaitUntilIdle();
  CallOutcomes();
}

SaveWriter& SaveWriter::Running() {
  return App::Get().Module<SaveWriter>();
}

void SaveWriter::Write(const std::filesystem::path& path, std::string_view bytes,
                       OnWritten onWritten) {
  Running().Queue(path, bytes, std::move(onWritten));
}

void SaveWriter::Flush() {
  SaveWriter& writer = Running();
  writer.WaitUntilIdle();
  writer.CallOutcomes();
}

void SaveWriter::BeforeUpdate() {
  // The atomic flag spares the frame a mutex lock when no result is waiting.
  if (outcomesDue_.load(std::memory_order_acquire)) CallOutcomes();
}

void SaveWriter::Queue(const std::filesystem::path& path, std::string_view bytes,
                       OnWritten onWritten) {
  {
    std::lock_guard lock(mutex_);
    queue_.Add(path, bytes, std::move(onWritten));
    if (kWorkerThread) return StartWorkerLocked();
    working_ = true;
  }
  // One thread in a page: the file is written at once, then the page's storage is updated.
  Work();
  WebStorage::Persist();
}

void SaveWriter::StartWorkerLocked() {
  if (working_) return;
  // A worker that found nothing more to write has ended, or is about to.
  if (worker_.joinable()) worker_.join();
  working_ = true;
  worker_ = std::thread([this] { Work(); });
}

void SaveWriter::Work() {
  std::unique_lock lock(mutex_);
  while (auto save = queue_.Take()) {
    // Other threads can queue saves during the write. A new save of this same path becomes a fresh
    // entry, written afterwards.
    lock.unlock();
    const std::error_code error = WriteNow(save->path, save->bytes);
    lock.lock();
    if (save->callbacks.empty()) continue;
    outcomes_.push_back({error, std::move(save->callbacks)});
    outcomesDue_.store(true, std::memory_order_release);
  }
  // Cleared under the same lock that found the queue empty, so no save can slip in between and be
  // left without a worker.
  working_ = false;
  idle_.notify_all();
}

void SaveWriter::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !working_; });
  if (worker_.joinable()) worker_.join();
}

void SaveWriter::CallOutcomes() {
  std::vector<Outcome> due;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but called without it, so a callback may queue another save.
    due.swap(outcomes_);
    outcomesDue_.store(false, std::memory_order_relaxed);
  }
  for (const Outcome& outcome : due) {
    for (const OnWritten& callback : outcome.callbacks) Guarded([&] { callback(outcome.error); });
  }
}

}  // namespace engine
