#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Recording.h"
#include "engine/core/Subscription.h"
#include "engine/platform/WindowEvents.h"

// Records the run of this process (--record FILE, or a window launch by itself): the header at
// once, then every input event injected (but moves to where the pointer is), the driver commands
// that act on the game, a digest of the game state every second, and the end line when it is
// destroyed. In the window it also records the frame times, the screen's size, the lifecycle events
// and the device clock, which it keeps on the game's time, set back to the real one when they drift
// apart. The file is written as the run goes, so a run that crashes leaves a recording up to its
// last second (without its end line). A bounded recording ends cleanly at its bound: it replays up
// to there. The console's "Save log" puts the recording so far beside the log: a bug report is
// those two files.
class RunRecorder {
 public:
  static constexpr std::uint64_t kDigestFrames = 60;
  static constexpr std::size_t kUnbounded = 0;
  // How far the device clock may drift from the real one before it is set again.
  static constexpr double kMaxClockDrift = 0.5;

  // Throws RecordingError when the file cannot be written.
  RunRecorder(const std::filesystem::path& file, const RecordingHeader& header,
              std::size_t maxBytes = kUnbounded);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // The recorder of this process, or null.
  static RunRecorder* active() { return active_; }
  // Whether the driver command of this name acts on the game besides input and frames (which
  // the recording holds already), so that a replay runs it again.
  static bool Replayable(const std::string& command);
  // A real frame time as the window feeds it to the game: whole microseconds, up to an hour.
  static std::int64_t FrameMicros(double seconds);

  void Command(const nlohmann::ordered_json& command);
  // Records the screen the window published, when it changed.
  void Screen();
  // In the window, after its events and before the frame: records the screen when it changed,
  // sets the device clock when it drifted, records the frame time. Answers the seconds the
  // frame is to run.
  double BeforeWindowFrame(double realSeconds);
  // Records a lifecycle event from the window; lets it through.
  bool Lifecycle(engine::WindowEvents::Lifecycle event);
  // After each frame: the digest every kDigestFrames frames.
  void AfterFrame();

 private:
  void Write(const Recording::Event& event);
  void WriteLine(const std::string& line);
  // The frame times not written yet up to frame `last`, as a line; empty for none.
  std::string PendingFramesLine(std::uint64_t last) const;
  // Writes the frame times left and the end line, and records nothing more.
  void End();
  // The recording so far, complete with an end line, beside the saved log as log<ticks>.oro.
  void SaveBeside(const std::filesystem::path& log);

  static inline RunRecorder* active_ = nullptr;
  std::filesystem::path file_;
  std::ofstream out_;
  std::size_t maxBytes_;
  std::size_t written_ = 0;
  bool ended_ = false;
  std::uint64_t lastFrame_ = 0;
  engine::Subscription injected_;
  engine::Subscription logSaved_;
  // The times of the frames from pendingFrom_ on, not written yet.
  std::vector<std::int64_t> pendingFrames_;
  std::uint64_t pendingFrom_ = 1;
  glm::ivec2 screen_{0};
  float dpi_ = 0;
};
