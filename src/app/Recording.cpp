/*
 * Reads and writes the text form of a recording: a magic line, a JSON header, one JSON array
 * [frame, code, ...] per event, and an end line. Read takes the lines in order, checks the frame
 * and code of each, and lets RecordedEvent choose by code how the rest is checked and stored.
 * EventLine and EndLine produce the lines that Read accepts, using the same code tables. Input
 * that does not fit throws RecordingError, so a caller gets a whole recording or none.
 */
#include "app/Recording.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/LineReader.h"
#include "app/RecordingError.h"
#include "engine/core/JsonDepth.h"
#include "engine/platform/DeviceClock.h"

namespace {

using Json = nlohmann::ordered_json;
using Kind = engine::InputEvent::Kind;

// The header carries the saved files; an event line is far shorter.
constexpr std::size_t kMaxRecordingHeaderBytes = 64 << 20;
constexpr std::size_t kMaxRecordedEventBytes = 1 << 20;
// Equal to the largest --frames, so even the longest run that option allows stays within it.
constexpr std::uint64_t kMaxRecordedFrame = 100000000;
// Pointer positions and scroll notches stay within this many pixels of the screen.
constexpr double kMaxRecordedCoordinate = 1e6;
constexpr long long kMaxRecordedScreenSide = 1 << 16;
constexpr double kMaxRecordedDpi = 10000;

// A code must be unique across this table, the window table and the fixed "c", "d" and "end":
// RecordedEvent tries the window codes first, and an input with the same code would never be
// reached.
const std::map<std::string, Kind>& InputEventCodes() {
  static const std::map<std::string, Kind> codes{
      {"p", Kind::PointerPress}, {"m", Kind::PointerMove}, {"r", Kind::PointerRelease},
      {"kp", Kind::KeyPress},    {"kr", Kind::KeyRelease}, {"s", Kind::Scroll},
      {"t", Kind::Text}};
  return codes;
}

// The code of `kind` in `codes`, "?" when it has none.
template <class K>
std::string CodeOf(const std::map<std::string, K>& codes, K kind) {
  // The tables are keyed by code for reading, so writing searches them by value. A kind missing
  // from its table is written as "?", which Read refuses as an unknown event.
  for (const auto& [code, codeKind] : codes) {
    if (codeKind == kind) return code;
  }
  return "?";
}

std::string InputEventCode(Kind kind) {
  return CodeOf(InputEventCodes(), kind);
}

using EventKind = Recording::Event::Kind;

const std::map<std::string, EventKind>& WindowEventCodes() {
  static const std::map<std::string, EventKind> codes{{"ft", EventKind::FrameTimes},
                                                      {"sz", EventKind::Screen},
                                                      {"lc", EventKind::Lifecycle},
                                                      {"clk", EventKind::Clock}};
  return codes;
}

std::string WindowEventCode(EventKind kind) {
  return CodeOf(WindowEventCodes(), kind);
}

Json ParseRecordingLine(const std::string& text, std::size_t number) {
  // Depth is measured on the raw text, before the parser builds a tree from it.
  if (!engine::JsonDepth::Within(text)) {
    throw RecordingError(fmt::format("line {}: nested too deep", number));
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw RecordingError(fmt::format("line {}: not JSON: {}", number, error.what()));
  }
}

float RecordedCoordinate(const Json& value, std::size_t number) {
  // Checked as a double before narrowing, because converting a value beyond float's range is
  // undefined. Whole numbers pass as well as fractions.
  if (!value.is_number() || !std::isfinite(value.get<double>()) ||
      std::abs(value.get<double>()) > kMaxRecordedCoordinate) {
    throw RecordingError(fmt::format("line {}: a position is not a number within {}", number,
                                     kMaxRecordedCoordinate));
  }
  return value.get<float>();
}

engine::InputEvent RecordedInput(Kind kind, const Json& line, std::size_t number) {
  engine::InputEvent event;
  event.kind = kind;
  const auto fail = [&](const char* what) {
    throw RecordingError(fmt::format("line {}: {}", number, what));
  };
  switch (kind) {
    case Kind::KeyPress:
    case Kind::KeyRelease:
      // The size is tested first, since indexing a const JSON array past its end is undefined.
      // Count itself is not a key. The 4 in the message is plain text, so a new key code needs it
      // changed by hand.
      if (line.size() != 3 || !line[2].is_number_integer() || line[2].get<long long>() < 0 ||
          line[2].get<long long>() >= static_cast<long long>(engine::KeyCode::Count)) {
        fail("a key event is [frame, code, key from 0 to 4]");
      }
      event.key = static_cast<engine::KeyCode>(line[2].get<int>());
      break;
    case Kind::Text:
      if (line.size() != 3 || !line[2].is_string()) fail("a text event is [frame, \"t\", text]");
      event.text = line[2].get<std::string>();
      break;
    default:
      // Covers the three pointer kinds and scroll, which share the form [frame, code, x, y].
      if (line.size() != 4) fail("a pointer or scroll event is [frame, code, x, y]");
      event.point = {RecordedCoordinate(line[2], number), RecordedCoordinate(line[3], number)};
  }
  return event;
}

// A number too big for long long turns negative in the conversion and fails the lower bound:
// 18446744073709551615 becomes -1, below the 0 or 1 that callers pass.
bool IsCount(const Json& value, long long low, long long high) {
  return value.is_number_integer() && value.get<long long>() >= low &&
         value.get<long long>() <= high;
}

bool FrameTimesFit(const Json& line) {
  // Relies on Read having found an unsigned frame in line[0]. A line at frame 120 may carry 1 to
  // 120 times; 121 would be more than the frames so far. At frame 0 no such line fits, as an empty
  // list is refused too.
  if (line.size() != 3 || !line[2].is_array() || line[2].empty() ||
      line[2].size() > line[0].get<std::uint64_t>()) {
    return false;
  }
  return std::all_of(line[2].begin(), line[2].end(),
                     [](const Json& time) { return IsCount(time, 0, Recording::kMaxFrameMicros); });
}

bool ScreenFits(const Json& line) {
  return line.size() == 5 && IsCount(line[2], 1, kMaxRecordedScreenSide) &&
         IsCount(line[3], 1, kMaxRecordedScreenSide) && line[4].is_number() &&
         line[4].get<double>() >= 1 && line[4].get<double>() <= kMaxRecordedDpi;
}

// The value of a window event's line: what follows its code.
Json WindowEventValue(EventKind kind, const Json& line, std::size_t number) {
  const auto fail = [&](const char* what) {
    throw RecordingError(fmt::format("line {}: {}", number, what));
  };
  switch (kind) {
    case EventKind::FrameTimes:
      if (!FrameTimesFit(line)) {
        fail("frame times are [frame, \"ft\", [microseconds up to an hour, one per frame]]");
      }
      return line[2];
    case EventKind::Screen:
      if (!ScreenFits(line)) fail("a screen is [frame, \"sz\", width, height, dpi]");
      // The three numbers are packed into one array, which EventLine spreads out again.
      return Json::array({line[2], line[3], line[4]});
    case EventKind::Lifecycle:
      if (line.size() != 3 || (line[2] != "pause" && line[2] != "resume" && line[2] != "quit")) {
        fail("a lifecycle event is [frame, \"lc\", \"pause\"|\"resume\"|\"quit\"]");
      }
      return line[2];
    // Only Clock gets here, as the kinds come from WindowEventCodes and the other three have their
    // own cases.
    default:
      if (line.size() != 3 || !line[2].is_number() ||
          !engine::DeviceClock::Within(line[2].get<double>())) {
        fail("a clock is [frame, \"clk\", seconds since 1970 up to the year 9999]");
      }
      return line[2];
  }
}

// Expects a line whose frame and code Read has already checked. Window codes come first, then
// commands and digests, and what remains must be an input, for which event.kind keeps its initial
// value.
Recording::Event RecordedEvent(const Json& line, std::size_t number) {
  Recording::Event event;
  event.frame = line[0].get<std::uint64_t>();
  const std::string code = line[1].get<std::string>();
  if (const auto window = WindowEventCodes().find(code); window != WindowEventCodes().end()) {
    event.kind = window->second;
    event.value = WindowEventValue(window->second, line, number);
    return event;
  }
  if (code == "c" || code == "d") {
    if (line.size() != 3 || !line[2].is_object()) {
      throw RecordingError(
          fmt::format("line {}: a command or digest is [frame, code, object]", number));
    }
    event.kind = code == "c" ? Recording::Event::Kind::Command : Recording::Event::Kind::Digest;
    event.value = line[2];
    return event;
  }
  const auto input = InputEventCodes().find(code);
  if (input == InputEventCodes().end()) {
    throw RecordingError(fmt::format("line {}: no event \"{}\"", number, code));
  }
  event.input = RecordedInput(input->second, line, number);
  return event;
}

}  // namespace

Recording Recording::Read(std::istream& in) {
  LineReader reader(in, kMaxRecordingHeaderBytes);
  const auto magic = reader.Next();
  if (!magic || magic->text != kMagic) {
    throw RecordingError(fmt::format("not a recording: the first line is not \"{}\"", kMagic));
  }
  const auto header = reader.Next();
  if (!header) throw RecordingError("truncated: the recording ends before its header");
  if (header->tooLong) throw RecordingError("line 2: the header is longer than 64 MiB");
  Recording recording;
  recording.header = RecordingHeader::FromJson(ParseRecordingLine(header->text, 2));
  std::uint64_t lastFrame = 0;
  for (std::size_t number = 3;; ++number) {
    const auto line = reader.Next();
    if (!line) {
      throw RecordingError(fmt::format(
          "truncated: the recording ends after frame {} without its end line", lastFrame));
    }
    // The reader was built with the header's 64 MiB limit, so a 2 MiB event arrives whole and is
    // refused by its size here; tooLong catches what even the reader skipped.
    if (line->tooLong || line->text.size() > kMaxRecordedEventBytes) {
      throw RecordingError(fmt::format("line {}: an event is longer than 1 MiB", number));
    }
    const Json json = ParseRecordingLine(line->text, number);
    // The order matters: each test makes the next one's access valid. A frame such as -1 or 5.0 is
    // not an unsigned number and is refused.
    if (!json.is_array() || json.size() < 2 || !json[0].is_number_unsigned() ||
        json[0].get<std::uint64_t>() > kMaxRecordedFrame || !json[1].is_string()) {
      throw RecordingError(fmt::format("line {}: an event is [frame from 0 to {}, code, ...]",
                                       number, kMaxRecordedFrame));
    }
    const std::uint64_t frame = json[0].get<std::uint64_t>();
    // Equal frames are allowed, as one frame can hold several events: 7, 7, 9 passes and 9, 8 does
    // not. The end line goes through this test too, so endFrame is never before the last event.
    if (frame < lastFrame) {
      throw RecordingError(
          fmt::format("line {}: frame {} comes after frame {}", number, frame, lastFrame));
    }
    lastFrame = frame;
    if (json[1] == "end") {
      if (json.size() != 2)
        throw RecordingError(fmt::format("line {}: the end line is [frame, \"end\"]", number));
      // Tests for a line, not for its text, so a blank one is refused as well.
      if (reader.Next())
        throw RecordingError(fmt::format("line {}: lines follow the end line", number + 1));
      recording.endFrame = frame;
      return recording;
    }
    recording.events.push_back(RecordedEvent(json, number));
  }
}

std::string Recording::EventLine(const Event& event) {
  const engine::InputEvent& input = event.input;
  // Scroll counts as a pointer here. The kinds left over must be those that RecordedInput reads in
  // its default case.
  const bool pointer = event.kind == Event::Kind::Input && input.kind != Kind::KeyPress &&
                       input.kind != Kind::KeyRelease && input.kind != Kind::Text;
  // Positions in the shortest text that reads back as the same float: most lines are moves.
  if (pointer) {
    // Through the JSON library the float 0.1 would widen to a double and be written as
    // 0.10000000149011612.
    return fmt::format(R"([{},"{}",{},{}])", event.frame, InputEventCode(input.kind), input.point.x,
                       input.point.y);
  }
  Json line = Json::array({event.frame});
  switch (event.kind) {
    case Event::Kind::Command:
      line.push_back("c");
      line.push_back(event.value);
      break;
    case Event::Kind::Digest:
      line.push_back("d");
      line.push_back(event.value);
      break;
    case Event::Kind::Screen:
      line.push_back("sz");
      // A screen [720, 1280, 320] at frame 12 becomes [12,"sz",720,1280,320], the five entries
      // ScreenFits asks for.
      for (const Json& part : event.value) line.push_back(part);
      break;
    case Event::Kind::FrameTimes:
    case Event::Kind::Lifecycle:
    case Event::Kind::Clock:
      line.push_back(WindowEventCode(event.kind));
      line.push_back(event.value);
      break;
    case Event::Kind::Input:
      line.push_back(InputEventCode(input.kind));
      if (input.kind == Kind::Text) {
        line.push_back(input.text);
      } else {
        line.push_back(static_cast<int>(input.key));
      }
  }
  // The indent of -1 keeps the event on one line, as the format needs. Text that is not valid
  // UTF-8 would make dump throw; `replace` writes the replacement character instead, so such text
  // reads back changed.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Has to be the last line written: Read rejects a recording without it and one that goes on after
// it.
std::string Recording::EndLine(std::uint64_t frame) {
  return Json::array({frame, "end"}).dump();
}
