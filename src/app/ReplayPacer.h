#pragma once

#include <chrono>

namespace engine {
class Window;
}
class RunReplayer;

// Plays a replay in its window at the recorded speed: each frame waits for its recorded time
// after the one before. Space pauses and resumes; while paused, the right arrow key steps one
// frame. Closing the window stops the replay.

class ReplayPacer {
 public:
  ReplayPacer(engine::Window& window, RunReplayer& replayer);
  ~ReplayPacer();
  ReplayPacer(const ReplayPacer&) = delete;
  ReplayPacer& operator=(const ReplayPacer&) = delete;

  // Returns when the frame that runs `seconds` is due, the window closed or, paused, a step
  // was asked for.
  void Wait(double seconds);

 private:
  // Reads the pause and step keys pressed since the window last took its events; true when a
  // step was asked for.
  bool ReadKeys();

  engine::Window& window_;
  RunReplayer& replayer_;
  bool closed_ = false;
  bool paused_ = false;
  std::chrono::steady_clock::time_point due_;
};
