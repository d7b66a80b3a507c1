#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Recording.h"
#include "engine/core/Subscription.h"

// Records the run of this process (--record FILE): the header at once, then every input event
// injected, the driver commands that act on the game, a digest of the game state every
// second, and the end line when it is destroyed. The file is written as the run goes, so a run
// that crashes leaves a recording up to its last second (without its end line). The console's
// "Save log" puts the recording so far beside the log: a bug report is those two files.
class RunRecorder {
 public:
  static constexpr std::uint64_t kDigestFrames = 60;

  // Throws RecordingError when the file cannot be written.
  RunRecorder(const std::filesystem::path& file, const RecordingHeader& header);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // The recorder of this process, or null.
  static RunRecorder* active() { return active_; }
  // Whether the driver command of this name acts on the game besides input and frames (which
  // the recording holds already), so that a replay runs it again.
  static bool Replayable(const std::string& command);

  void Command(const nlohmann::ordered_json& command);
  // After each frame: the digest every kDigestFrames frames.
  void AfterFrame();

 private:
  void Write(const Recording::Event& event);
  // The recording so far, complete with an end line, beside the saved log as log<ticks>.oro.
  void SaveBeside(const std::filesystem::path& log);

  static inline RunRecorder* active_ = nullptr;
  std::filesystem::path file_;
  std::ofstream out_;
  std::uint64_t lastFrame_ = 0;
  engine::Subscription logSaved_;
};
