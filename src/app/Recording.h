#pragma once

#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/RecordingHeader.h"
#include "engine/input/InputEvent.h"

// A recorded run: its header, then every event from outside the game tagged with the frame
// after which it came, and the state digests taken every second.
//
// The file is text, one line each: "oro-recording 1", the header as a JSON object, then one
// JSON array per event, [frame, kind, ...], and last [frame, "end"]:
//   [f, "p"|"m"|"r", x, y]   pointer press, move, release (screen pixels, origin lower left)
//   [f, "kp"|"kr", key]       key press, release (0 Escape .. 4 RightArrow)
//   [f, "s", x, y]            scroll notches
//   [f, "t", text]            typed text
//   [f, "c", {command}]       a driver command that acts on the game besides input
//   [f, "d", {digest}]        the game state after frame f
// and from the window:
//   [f, "ft", [us, ...]]      the times of the frames f-n+1 .. f, in microseconds
//   [f, "sz", w, h, dpi]      the screen's size in pixels and its dots per inch
//   [f, "lc", what]           "pause", "resume" or "quit" from the system
//   [f, "clk", seconds]       the device clock set to this moment (kept near the real one)
struct Recording {
  static constexpr const char* kMagic = "oro-recording 1";
  // A frame time from the window, in microseconds, is at most an hour.
  static constexpr std::int64_t kMaxFrameMicros = 3600000000;

  struct Event {
    enum class Kind { Input, Command, Digest, FrameTimes, Screen, Lifecycle, Clock };
    std::uint64_t frame = 0;
    Kind kind = Kind::Input;
    engine::InputEvent input;
    // The command, the digest, the frame times, [w, h, dpi], the lifecycle event or the clock.
    nlohmann::ordered_json value;

    static Event Of(std::uint64_t frame, const engine::InputEvent& input) {
      Event event;
      event.frame = frame;
      event.input = input;
      return event;
    }
    static Event Of(std::uint64_t frame, Kind kind, nlohmann::ordered_json value) {
      Event event;
      event.frame = frame;
      event.kind = kind;
      event.value = std::move(value);
      return event;
    }
  };

  RecordingHeader header;
  std::vector<Event> events;
  // Frames the run took.
  std::uint64_t endFrame = 0;

  // The recording in `in`; throws RecordingError with the line and what is wrong.
  static Recording Read(std::istream& in);
  // One event's line, without its end.
  static std::string EventLine(const Event& event);
  static std::string EndLine(std::uint64_t frame);
};
