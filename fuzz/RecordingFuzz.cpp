// A recording file as `oro --replay` reads it: the header, the saved files and every event
// line; a bad one must end in a RecordingError, never a crash.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/Recording.h"
#include "app/RecordingError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const Recording recording = Recording::Read(in);
    for (const auto& event : recording.events) Recording::EventLine(event);
  } catch (const RecordingError&) {
  }
  return 0;
}
