#pragma once

#include <optional>
#include <string>

#include "app/RecordingHeader.h"

// This build as a recording names it: its version, its commit and its assets.
class RecordedBuild {
 public:
  static std::string Version();
  static std::string Commit();
  // Fills the header's build, commit and assets.
  static void Describe(RecordingHeader& header);
  // Why a recording made with `header` is not of this build or these assets; nullopt when it is.
  static std::optional<std::string> Mismatch(const RecordingHeader& header);
};
