#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Recording.h"

class FrameStepper;

// Plays a recording back (--replay FILE): while it lives the game's own input is held (bots
// and policies still run, their fingers go nowhere) and the recorded events (input, screen
// sizes, lifecycle events, device clock settings) are fed to the game before the frame they
// came before, each frame running its recorded time; after each frame with a recorded digest
// the game state is compared. At the first difference it prints "replay diverged at frame N:
// ..." and ends the run.
class RunReplayer {
 public:
  explicit RunReplayer(Recording recording);
  ~RunReplayer();
  RunReplayer(const RunReplayer&) = delete;
  RunReplayer& operator=(const RunReplayer&) = delete;

  // The replayer of this process, or null.
  static RunReplayer* active() { return active_; }

  // Before the boot: the screen the recorded run booted on, when it recorded one then.
  void ApplyStartScreen();
  void BeforeFrame();
  // The seconds the next frame ran when recorded: its time in the window, else 1/60.
  double FrameSeconds() const;
  void AfterFrame();
  // The driver's part: runs the recorded commands at their frames, then the frames left.
  void RunDriverCommands(FrameStepper& frames);
  // A window launch's part: the recorded frames, until the recording's end or the game quits.
  void RunLaunchFrames(FrameStepper& frames);
  // Ends the replay before the recording does (its window closed): not a divergence.
  void Stop();
  // Checks the run ended where the recording did and says how the replay went; the exit code:
  // 3 once diverged, else `modeExitCode`.
  int Finish(int modeExitCode);
  bool diverged() const { return diverged_; }

 private:
  void Diverge(std::uint64_t frame, const std::string& what);
  void Apply(const Recording::Event& event);
  void KeepFrameTimes(const Recording::Event& event);
  bool ended() const { return diverged_ || stopped_; }

  static inline RunReplayer* active_ = nullptr;
  std::uint64_t endFrame_;
  // Fed before the frames: input, screens, lifecycle events, clock settings.
  std::vector<Recording::Event> applied_;
  std::vector<Recording::Event> commands_;
  std::vector<Recording::Event> digests_;
  // Seconds of frame n + 1; negative where not recorded.
  std::vector<double> frameSeconds_;
  std::optional<Recording::Event> screen_;
  std::size_t nextApplied_ = 0;
  std::size_t nextDigest_ = 0;
  std::uint64_t lastFrame_ = 0;
  bool diverged_ = false;
  bool stopped_ = false;
};
