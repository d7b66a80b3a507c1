/*
 * Builds recordings as text in memory and reads them back, to pin down the format: a magic line, a
 * JSON header, one JSON array for an event and an end line with the last frame. Small helpers make
 * a valid header, join the lines and parse them, so a test varies just the part it is about. One
 * test checks that values survive the round trip, and two tables check which recordings and which
 * saved-file paths are refused.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Recording.h"
#include "app/RecordingError.h"

namespace {

using Kind = engine::InputEvent::Kind;

// Fills in a header, turns it into JSON and then replaces its files member with `filesJson`. Going
// in as raw JSON, the files can hold paths and data that the reader must refuse.
std::string HeaderLine(const std::string& filesJson = "[]") {
  RecordingHeader header;
  header.version = "1.0";
  header.commit = "abc";
  header.assets = "digest";
  header.mode = "driver";
  auto json = header.ToJson();
  json["files"] = nlohmann::ordered_json::parse(filesJson);
  return json.dump();
}

// Puts a line break after the last line too, so a text that lacks its end line is cut short
// between lines and not within one.
std::string Text(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + '\n';
  return text;
}

// Lets a RecordingError from the reader through to the caller, which the table of bad recordings
// relies on.
Recording ReadText(const std::string& text) {
  std::istringstream in(text);
  return Recording::Read(in);
}

TEST(RecordingTest, EventsRoundTripExactly) {
  using engine::InputEvent;
  using Event = Recording::Event;
  // Values that would show a loss: a third and 1e-7 need their full float precision, and the typed
  // text has a two-byte letter, a quote and a line break that must not split the event's line.
  // Frames may repeat but must not go down, or the reader refuses them.
  const std::vector<Event> events{
      Event::Of(3, InputEvent::Pointer(Kind::PointerPress, {360.25f, 1.0f / 3})),
      Event::Of(4, InputEvent::Pointer(Kind::PointerMove, {-2.5f, 1e-7f})),
      Event::Of(4, InputEvent::Key(Kind::KeyRelease, engine::KeyCode::RightArrow)),
      Event::Of(5, InputEvent::Typed("h\xC3\xA9\"\n")),
      Event::Of(6, Event::Kind::Command, {{"cmd", "clock"}, {"advance", 86400}}),
      Event::Of(60, Event::Kind::Digest, {{"hero", "at 1 2 3"}}),
      Event::Of(60, Event::Kind::FrameTimes, nlohmann::ordered_json::array({16667, 0, 96331})),
      Event::Of(60, Event::Kind::Screen, nlohmann::ordered_json::array({720, 1280, 320.5})),
      Event::Of(61, Event::Kind::Lifecycle, "pause"),
      Event::Of(61, Event::Kind::Clock, 1800000000.123456),
  };
  std::vector<std::string> lines{Recording::kMagic,
                                 HeaderLine(R"([{"path": "cloud/a.data", "data": "AAEC/w=="}])")};
  for (const auto& event : events) lines.push_back(Recording::EventLine(event));
  lines.push_back(Recording::EndLine(62));

  const Recording read = ReadText(Text(lines));

  EXPECT_EQ(read.endFrame, 62u);
  ASSERT_EQ(read.header.files.size(), 1u);
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once.
  EXPECT_EQ(read.header.files[0].bytes, std::string("\x00\x01\x02\xff", 4));
  ASSERT_EQ(read.events.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Comparing the written lines covers frame, kind and content together. The checks after the
    // loop look at the values that were read, since a loss in the writing would be the same on
    // both sides here.
    EXPECT_EQ(Recording::EventLine(read.events[i]), Recording::EventLine(events[i])) << i;
  }
  EXPECT_EQ(read.events[0].input.point.y, 1.0f / 3);
  EXPECT_EQ(read.events[3].input.text, "h\xC3\xA9\"\n");
  EXPECT_EQ(read.events[9].value.get<double>(), 1800000000.123456);
}

// Each bad recording is refused with a line that says what is wrong.
TEST(RecordingTest, BadRecordingsAreRefusedWithTheReason) {
  const std::string magic = Recording::kMagic;
  const std::string header = HeaderLine();
  // Copies the good header and replaces one member, so a case is wrong in that member alone. The
  // value is parsed as JSON: "-1" becomes a number, and a string needs its own quotes, as the mode
  // does.
  const auto withHeader = [&](const std::string& member, const std::string& value) {
    auto json = nlohmann::ordered_json::parse(header);
    json[member] = nlohmann::ordered_json::parse(value);
    return json.dump();
  };
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "not a recording"},
      {"oro-recording 2\n", "not a recording"},
      {magic + "\n", "truncated: the recording ends before its header"},
      {Text({magic, "[1, 2]"}), "the header is not a JSON object"},
      {Text({magic, "{\"format\": 1"}), "line 2: not JSON"},
      {Text({magic, withHeader("format", "2")}), "format is 2, this build reads 1"},
      {Text({magic, withHeader("mode", "\"tablet\"")}), "mode \"tablet\""},
      {Text({magic, withHeader("seed", "-1")}), "\"seed\" is not an integer"},
      {Text({magic, withHeader("clock", "1e300")}), "\"clock\" is not a moment"},
      {Text({magic, withHeader("screen", "[0, 5]")}), "\"screen\""},
      {Text({magic, HeaderLine(R"([{"path": "../PlayerPrefs.json", "data": ""}])")}),
       "would leave the data folder"},
      {Text({magic, HeaderLine(R"([{"path": "/etc/passwd", "data": ""}])")}),
       "would leave the data folder"},
      {Text({magic, HeaderLine(R"([{"path": "a", "data": "!!"}])")}), "is not Base64"},
      {Text({magic, header}), "truncated: the recording ends after frame 0"},
      {Text({magic, header, "[5,\"p\",1,2]"}), "ends after frame 5 without its end line"},
      {Text({magic, header, "[5,\"p\",1,2]", "[4,\"end\"]"}),
       "line 4: frame 4 comes after frame 5"},
      {Text({magic, header, "[1,\"x\",1,2]"}), "line 3: no event \"x\""},
      {Text({magic, header, "[1,\"p\",1]"}), "[frame, code, x, y]"},
      {Text({magic, header, "[1,\"m\",1e300,2]"}), "a position is not a number"},
      {Text({magic, header, "[1,\"kp\",5]"}), "key from 0 to 4"},
      {Text({magic, header, "[1,\"c\",\"quit\"]"}), "[frame, code, object]"},
      {Text({magic, header, "[2,\"ft\",[1,2,3]]"}), "one per frame"},
      {Text({magic, header, "[2,\"ft\",[-1]]"}), "microseconds up to an hour"},
      {Text({magic, header, "[2,\"ft\",[]]"}), "frame times are"},
      {Text({magic, header, "[2,\"sz\",0,5,320]"}), "[frame, \"sz\", width, height, dpi]"},
      {Text({magic, header, "[2,\"sz\",720,1280,\"x\"]"}), "\"sz\""},
      {Text({magic, header, "[2,\"lc\",\"crash\"]"}), "a lifecycle event is"},
      {Text({magic, header, "[2,\"clk\",-5]"}), "a clock is"},
      {Text({magic, header, "[-1,\"end\"]"}), "an event is [frame"},
      {Text({magic, header, "[1,\"end\"]", "[1,\"end\"]"}), "lines follow the end line"},
      {Text({magic, header, std::string(1000, '[')}), "nested too deep"},
  };
  for (const auto& c : cases) {
    try {
      ReadText(c.text);
      // Reached when the reader took the text without an exception, which is a failure too. The
      // text is cut to 200 characters to keep the message short.
      ADD_FAILURE() << "read: " << c.text.substr(0, 200);
    } catch (const RecordingError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
          << error.what() << " lacks " << c.error;
    }
  }
}

TEST(RecordingTest, SavedFilesStayInTheDataFolder) {
  const struct {
    const char* path;
    bool safe;
  } cases[] = {
      {"PlayerPrefs.json", true},
      {"cloud/oro.profile.data", true},
      {"a/b/c/d", true},
      {"a/b/c/d/e", false},
      {"..", false},
      {"cloud/../../x", false},
      {"./x", false},
      {"/etc/passwd", false},
      {"a//b", false},
      {"", false},
      {"a\\b", false},
      {"x/.", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordingHeader::SafePath(c.path), c.safe) << c.path;
}

}  // namespace
