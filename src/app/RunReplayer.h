#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Recording.h"

class FrameStepper;

// Plays a recording back (--replay FILE): while it lives the game's own input is held (bots
// and policies still run, their fingers go nowhere) and the recorded events are fed to the
// input before the frame they came before; after each frame with a recorded digest the game
// state is compared. At the first difference it prints "replay diverged at frame N: ..."
// and ends the run.
class RunReplayer {
 public:
  explicit RunReplayer(Recording recording);
  ~RunReplayer();
  RunReplayer(const RunReplayer&) = delete;
  RunReplayer& operator=(const RunReplayer&) = delete;

  // The replayer of this process, or null.
  static RunReplayer* active() { return active_; }

  void BeforeFrame();
  void AfterFrame();
  // The driver's part: runs the recorded commands at their frames, then the frames left.
  void RunDriverCommands(FrameStepper& frames);
  // Checks the run ended where the recording did and says how the replay went; the exit code:
  // 3 once diverged, else `modeExitCode`.
  int Finish(int modeExitCode);
  bool diverged() const { return diverged_; }

 private:
  void Diverge(std::uint64_t frame, const std::string& what);

  static inline RunReplayer* active_ = nullptr;
  std::uint64_t endFrame_;
  std::vector<Recording::Event> inputs_;
  std::vector<Recording::Event> commands_;
  std::vector<Recording::Event> digests_;
  std::size_t nextInput_ = 0;
  std::size_t nextDigest_ = 0;
  std::uint64_t lastFrame_ = 0;
  bool diverged_ = false;
};
