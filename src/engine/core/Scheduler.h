#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Wait.h"

namespace engine {

// Keeps suspended coroutines and resumes each at the point of the frame its wait names.
class Scheduler {
 public:
  void Add(Wait wait, Resumption resumption);

  // Frame step 3, after each physics step.
  void ResumeFixedStep();
  // Frame step 5: next-frame, timed and conditional waits.
  void ResumeFrameWaits();
  // Frame step 7, after render.
  void ResumeEndOfFrame();

  // Drops every waiting coroutine without resuming it.
  void Clear();
  size_t waitingCount() const;

 private:
  struct Entry {
    Resumption resumption;
    WaitKind kind;
    double until;
    std::uint64_t frame;
    std::function<bool()> condition;
  };

  static bool Due(const Entry& entry);
  // Resumes the due entries of a list; entries added meanwhile wait for the next pass.
  void ResumeDue(std::vector<Entry>& list);

  std::vector<Entry> frameWaits_;
  std::vector<Entry> fixedWaits_;
  std::vector<Entry> endOfFrameWaits_;
  std::vector<Entry> scratch_;
};

}  // namespace engine
