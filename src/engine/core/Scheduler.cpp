/*
 * Sorts suspended coroutines into three lists, one for each point of the frame at which they can
 * resume. Add turns a wait in seconds into an absolute deadline on the clock it names and notes
 * the current frame. The Resume methods each run ResumeDue over their own list, which resumes the
 * entries that are due and puts the others back.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {

void Wait::Schedule(Resumption resumption) {
  App::Get().scheduler().Add(std::move(*this), std::move(resumption));
}

void Scheduler::Add(Wait wait, Resumption resumption) {
  double until = 0;
  switch (wait.kind) {
    case WaitKind::GameTime:
      until = Time::time() + wait.seconds;
      break;
    case WaitKind::UnscaledTime:
      until = Time::unscaledTime() + wait.seconds;
      break;
    case WaitKind::RealTime:
      until = Time::realtimeSinceStartup() + wait.seconds;
      break;
    default:
      break;
  }
  Entry entry{std::move(resumption), wait.kind, until, Time::frameCount(),
              std::move(wait.condition)};
  switch (wait.kind) {
    case WaitKind::FixedStep:
      fixedWaits_.push_back(std::move(entry));
      break;
    case WaitKind::EndOfFrame:
      endOfFrameWaits_.push_back(std::move(entry));
      break;
    default:
      frameWaits_.push_back(std::move(entry));
      break;
  }
}

bool Scheduler::Due(const Entry& entry) {
  switch (entry.kind) {
    case WaitKind::NextFrame:
      return Time::frameCount() > entry.frame;
    case WaitKind::GameTime:
      // The frame test means that even a wait of zero seconds added in frame 10 resumes in frame
      // 11 at the earliest.
      return Time::frameCount() > entry.frame && Time::time() >= entry.until;
    case WaitKind::UnscaledTime:
      return Time::frameCount() > entry.frame && Time::unscaledTime() >= entry.until;
    case WaitKind::RealTime:
      return Time::frameCount() > entry.frame && Time::realtimeSinceStartup() >= entry.until;
    case WaitKind::Until:
      return Time::frameCount() > entry.frame && entry.condition();
    case WaitKind::EndOfFrame:
    case WaitKind::FixedStep:
      return true;
  }
  return true;
}

void Scheduler::ResumeDue(std::vector<Entry>& list) {
  scratch_.clear();
  // Swapping empties list first, so a coroutine that waits again during Resume adds to list and
  // not to the vector being walked. scratch_ serves all three lists, so a pass must not start
  // inside another.
  scratch_.swap(list);
  for (size_t i = 0; i < scratch_.size(); ++i) {
    Entry& entry = scratch_[i];
    // A dead entry is dropped only here, so until the next pass over its list waitingCount still
    // includes it.
    if (!entry.resumption.alive()) continue;
    if (Due(entry)) {
      entry.resumption.Resume();
    } else {
      list.push_back(std::move(entry));
    }
  }
  scratch_.clear();
}

void Scheduler::ResumeFixedStep() {
  ResumeDue(fixedWaits_);
}
void Scheduler::ResumeFrameWaits() {
  ResumeDue(frameWaits_);
}
void Scheduler::ResumeEndOfFrame() {
  ResumeDue(endOfFrameWaits_);
}

void Scheduler::Clear() {
  frameWaits_.clear();
  fixedWaits_.clear();
  endOfFrameWaits_.clear();
}

size_t Scheduler::waitingCount() const {
  return frameWaits_.size() + fixedWaits_.size() + endOfFrameWaits_.size();
}

}  // namespace engine
