/*
 * Checks how JsonUtility turns structs into JSON and back. Each struct lists its members once in a
 * Fields template, which is called with a reader or a writer, so one list fixes both the accepted
 * names and the output order. Plain reading keeps a member's value when the JSON lacks it or has
 * the wrong type, checked reading also reports the path and takes a fallback value, and text that
 * isn't a JSON object throws JsonError. Records have no equality operator, so tests compare their
 * JSON text instead.
 */
#include "engine/core/JsonUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/JsonDepth.h"

namespace {

using engine::FieldReadContext;
using engine::FieldReader;
using engine::JsonError;
using engine::JsonUtility;

// Stored as its number, so C is written as 2, and the string "C" is refused on reading.
enum class Kind { A, B, C };

struct Item {
  std::string id;
  int count = 0;

  template <class F>
  void Fields(F& f) {
    f("id", id);
    f("count", count);
  }
};

struct BaseRecord {
  int version = 1;

  template <class F>
  void Fields(F& f) {
    f("version", version);
  }
};

// Several defaults are deliberately not zero, such as 3, "untitled" and B, so a kept default can
// be told from a cleared member.
struct Record : BaseRecord {
  int count = 3;
  std::string title = "untitled";
  std::vector<Item> items;
  glm::vec3 at{};
  Kind kind = Kind::B;
  bool enabled = true;
  double ratio = 0.5;
  // The glm constructor takes w first, so this is the identity, while the JSON form lists x, y, z,
  // w.
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec2 size{};
  std::vector<int> scores;
  // The ordered type keeps members in the order they were read, so "b" before "a" survives the
  // round trip.
  nlohmann::ordered_json extra;

  template <class F>
  void Fields(F& f) {
    // Called first so that the base members lead the output.
    BaseRecord::Fields(f);
    f("count", count);
    f("title", title);
    f("items", items);
    f("at", at);
    f("kind", kind);
    f("enabled", enabled);
    f("ratio", ratio);
    f("rotation", rotation);
    f("size", size);
    f("scores", scores);
    f("extra", extra);
  }
};

// Integers of different widths and signs, used to check that extreme values survive a round trip.
struct Limits {
  std::int8_t tiny = 0;
  std::uint16_t small = 0;
  std::int64_t big = 0;
  std::uint64_t huge = 0;
  char letter = 0;

  template <class F>
  void Fields(F& f) {
    f("tiny", tiny);
    f("small", small);
    f("big", big);
    f("huge", huge);
    f("letter", letter);
  }
};

// The defaults 7, 9 and 0.5 appear again in the conversion table wherever a number is refused or
// absent.
struct Scalars {
  int count = 7;
  std::uint8_t level = 9;
  float speed = 0.5f;

  template <class F>
  void Fields(F& f) {
    f("count", count);
    f("level", level);
    f("speed", speed);
  }
};

// A member type added from outside the engine, as a string "#name".
struct Tag {
  std::string name;
};

struct Tagged {
  Tag tag;

  template <class F>
  void Fields(F& f) {
    f("tag", tag);
  }
};

struct TaggedList {
  std::vector<Tagged> entries;

  template <class F>
  void Fields(F& f) {
    f("entries", entries);
  }
};

// The text of an untouched Record, used to show that reading changed nothing.
std::string DefaultText() {
  return JsonUtility::ToJson(Record{});
}

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// enclosing the engine's template, and comes before the first test that reads or writes a Tag.
template <>
struct engine::FieldCodec<Tag> {
  // Holds the address of the latest context for comparison only; it outlives the context, so it
  // must not be dereferenced later.
  inline static const FieldReadContext* lastContext = nullptr;

  static void Read(const nlohmann::ordered_json& value, Tag& member, FieldReadContext& context) {
    lastContext = &context;
    // Drops the leading "#" that Write adds. A value that isn't a string leaves the member as it
    // was.
    if (value.is_string()) member.name = value.get<std::string>().substr(1);
  }
  static void Write(nlohmann::ordered_json& value, const Tag& member) { value = "#" + member.name; }
};

namespace {

TEST(JsonUtilityTest, RoundTripKeepsDeclarationOrderWithBaseMembersFirst) {
  Record record;
  record.version = 2;
  record.count = 7;
  record.title = "Run";
  record.items = {{"coin", 5}, {"gem", 1}};
  record.at = {1.5f, -2.0f, 0.25f};
  record.kind = Kind::C;
  record.enabled = false;
  record.ratio = 0.125;
  // In w, x, y, z order, which is why the expected text has y as -0.5.
  record.rotation = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
  record.size = {3.0f, 4.0f};
  record.scores = {1, 2, 3};
  record.extra = nlohmann::ordered_json::parse(R"({"b":1,"a":[true,null]})");

  const std::string expected =
      R"({"version":2,"count":7,"title":"Run","items":[{"id":"coin","count":5},)"
      R"({"id":"gem","count":1}],"at":{"x":1.5,"y":-2.0,"z":0.25},"kind":2,"enabled":false,)"
      R"("ratio":0.125,"rotation":{"x":0.5,"y":-0.5,"z":0.5,"w":0.5},"size":{"x":3.0,"y":4.0},)"
      R"("scores":[1,2,3],"extra":{"b":1,"a":[true,null]}})";
  const std::string text = JsonUtility::ToJson(record);
  EXPECT_EQ(text, expected);
  // Reading and writing again must give the same text, which shows that no member was lost on the
  // way in.
  EXPECT_EQ(JsonUtility::ToJson(JsonUtility::FromJson<Record>(text)), expected);
}

TEST(JsonUtilityTest, PrettyOutputIsIndented) {
  EXPECT_EQ(JsonUtility::ToJson(Item{"coin", 5}, true),
            "{\n  \"id\": \"coin\",\n  \"count\": 5\n}");
}

TEST(JsonUtilityTest, IntegerExtremesRoundTrip) {
  // The largest 64-bit unsigned value has no exact double, so a detour through floating point
  // would change it.
  const Limits limits{
      std::numeric_limits<std::int8_t>::min(), std::numeric_limits<std::uint16_t>::max(),
      std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), 'z'};
  const auto read = JsonUtility::FromJson<Limits>(JsonUtility::ToJson(limits));
  EXPECT_EQ(read.tiny, limits.tiny);
  EXPECT_EQ(read.small, limits.small);
  EXPECT_EQ(read.big, limits.big);
  EXPECT_EQ(read.huge, limits.huge);
  EXPECT_EQ(read.letter, limits.letter);
}

TEST(JsonUtilityTest, UnknownMembersAreIgnoredAndMissingOnesKeepDefaults) {
  const auto read = JsonUtility::FromJson<Record>(
      R"({"unknown":{"deep":[1,2]},"title":"Run","count":9,"other":null})");
  Record expected;
  expected.title = "Run";
  expected.count = 9;
  EXPECT_EQ(JsonUtility::ToJson(read), JsonUtility::ToJson(expected));
}

TEST(JsonUtilityTest, OverwriteKeepsAbsentMembersAndReplacesVectors) {
  Record record;
  record.title = "Keep";
  record.at = {1.0f, 2.0f, 3.0f};
  record.items = {{"old", 1}, {"older", 2}};
  // An object is merged member by member, so only y changes and the vector becomes (1, 5, 3). An
  // array replaces the old one entirely.
  JsonUtility::FromJsonOverwrite(R"({"count":5,"at":{"y":5},"items":[{"id":"new"}]})", record);

  EXPECT_EQ(record.title, "Keep");
  EXPECT_EQ(record.count, 5);
  EXPECT_EQ(record.at, glm::vec3(1.0f, 5.0f, 3.0f));
  ASSERT_EQ(record.items.size(), 1u);
  EXPECT_EQ(record.items[0].id, "new");
  // The new element starts from Item's defaults and doesn't take the count of 1 from the old
  // element at that index.
  EXPECT_EQ(record.items[0].count, 0);
}

TEST(JsonUtilityTest, EnumsAndGlmValuesAreReadFromTheirJsonForms) {
  const auto read = JsonUtility::FromJson<Record>(
      R"({"kind":0,"at":{"x":1,"y":2,"z":3},"rotation":{"x":0,"y":1,"z":0,"w":0},)"
      R"("size":{"x":-1.5,"y":2}})");
  EXPECT_EQ(read.kind, Kind::A);
  EXPECT_EQ(read.at, glm::vec3(1.0f, 2.0f, 3.0f));
  // The third argument is y, matching the JSON's "y":1.
  EXPECT_EQ(read.rotation, glm::quat(0.0f, 0.0f, 1.0f, 0.0f));
  EXPECT_EQ(read.size, glm::vec2(-1.5f, 2.0f));
}

TEST(JsonUtilityTest, NestedRecordsAndVectorsOfRecords) {
  const auto read = JsonUtility::FromJson<Record>(
      R"({"items":[{"id":"a","count":2},5,{"id":"c","count":"x"}],"scores":[4,"5",6]})");
  // Elements that don't fit keep their place with default values, so the 5 becomes an empty Item
  // and later indexes don't shift. In the same way "5" becomes a 0 between 4 and 6.
  ASSERT_EQ(read.items.size(), 3u);
  EXPECT_EQ(read.items[0].id, "a");
  EXPECT_EQ(read.items[0].count, 2);
  EXPECT_EQ(read.items[1].id, "");
  EXPECT_EQ(read.items[2].id, "c");
  EXPECT_EQ(read.items[2].count, 0);
  EXPECT_EQ(read.scores, (std::vector<int>{4, 0, 6}));
}

TEST(JsonUtilityTest, WrongTypedMembersKeepDefaults) {
  // Types are not converted into each other: true is not a number, 1 is not a bool, and digits in
  // a string stay a string.
  const char* const cases[] = {
      R"({"version":"2"})",      R"({"count":"many"})", R"({"count":true})",
      R"({"count":null})",       R"({"title":5})",      R"({"items":{"id":"coin"}})",
      R"({"at":[1,2,3]})",       R"({"at":{"x":"1"}})", R"({"kind":"C"})",
      R"({"enabled":1})",        R"({"ratio":"0.25"})", R"({"rotation":null})",
      R"({"size":{"y":false}})", R"({"scores":"1,2"})",
  };
  for (const char* text : cases) {
    // The whole record is compared, so a misfit may not disturb any other member either.
    EXPECT_EQ(JsonUtility::ToJson(JsonUtility::FromJson<Record>(text)), DefaultText()) << text;
  }
}

TEST(JsonUtilityTest, CheckedReadingNamesMisfitsAndTakesTheirFallbackValues) {
  // Its values differ from Record's own defaults, so the output shows which of the two was used.
  Record fallback;
  fallback.count = 40;
  fallback.title = "kept";
  fallback.at = {7, 8, 9};
  fallback.scores = {4, 5};
  struct Case {
    const char* text;
    std::vector<std::string> misfits;
    const char* expected;
  };
  // The fallback is used only for misfits, never for absent members: with a bad y, "at" takes 8
  // from the fallback, but the missing z stays at the default 0 and not 9. A bad array element
  // takes the fallback element at its index, here 5. A fraction for an int is a misfit here,
  // though plain reading truncates it. An integer for a double is accepted, and unknown names are
  // not reported.
  const Case cases[] = {
      {R"({"count":12,"ratio":2,"size":{"x":0.1}})", {}, R"("count":12)"},
      {R"({"count":"many","title":"new"})", {"/count"}, R"("count":40,"title":"new")"},
      {R"({"count":2.5})", {"/count"}, R"("count":40)"},
      {R"({"at":{"x":1,"y":"2"}})", {"/at/y"}, R"("at":{"x":1.0,"y":8.0,"z":0.0})"},
      {R"({"scores":[1,"x"]})", {"/scores/1"}, R"("scores":[1,5])"},
      {R"({"title":5,"enabled":0,"unknown":"x"})", {"/title", "/enabled"}, R"("title":"kept")"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> misfits;
    const Record read = JsonUtility::FromJsonChecked(c.text, fallback, misfits);
    EXPECT_EQ(misfits, c.misfits) << c.text;
    // Looks only for the part of the output that the row is about.
    EXPECT_NE(JsonUtility::ToJson(read).find(c.expected), std::string::npos)
        << c.text << " read as " << JsonUtility::ToJson(read);
  }
}

TEST(JsonUtilityTest, NumbersConvertBetweenIntegerAndFloat) {
  struct Case {
    const char* text;
    int count;
    std::uint8_t level;
    float speed;
  };
  // Fractions are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. A number outside the member's
  // range is refused and keeps the default: 256 doesn't fit the 8-bit level, and 4294967296 would
  // wrap to 0 if it were simply cast to a 32-bit int.
  const Case cases[] = {
      {R"({"count":2.9})", 2, 9, 0.5f},     {R"({"count":-2.9})", -2, 9, 0.5f},
      {R"({"speed":3})", 7, 9, 3.0f},       {R"({"level":255})", 7, 255, 0.5f},
      {R"({"level":256})", 7, 9, 0.5f},     {R"({"level":-1})", 7, 9, 0.5f},
      {R"({"count":1e30})", 7, 9, 0.5f},    {R"({"count":4294967296})", 7, 9, 0.5f},
      {R"({"level":1.5e300})", 7, 9, 0.5f},
  };
  for (const Case& c : cases) {
    const auto read = JsonUtility::FromJson<Scalars>(c.text);
    EXPECT_EQ(read.count, c.count) << c.text;
    EXPECT_EQ(read.level, c.level) << c.text;
    EXPECT_EQ(read.speed, c.speed) << c.text;
  }
}

TEST(JsonUtilityTest, TextThatIsNotAJsonObjectThrows) {
  // Arrays, numbers, null and strings are valid JSON, but without an object at the top there are
  // no members to read.
  const char* const cases[] = {"",      "{",  R"({"count":})", "{} trailing",
                               "[1,2]", "42", "null",          R"("text")"};
  for (const char* text : cases) {
    EXPECT_THROW(JsonUtility::FromJson<Record>(text), JsonError) << text;
  }
}

TEST(JsonUtilityTest, DeeplyNestedTextIsRefusedBeforeItIsBuilt) {
  // The brackets are balanced, so the depth of 100000 is the reason to refuse the text, not its
  // syntax.
  const std::string deep =
      R"({"items":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_THROW(JsonUtility::FromJson<Record>(deep), JsonError);
  // The same brackets inside a string are plain characters and must not count as nesting.
  const std::string fine = R"({"title":")" + std::string(1000, '[') + R"("})";
  EXPECT_NO_THROW(JsonUtility::FromJson<Record>(fine));
}

TEST(JsonUtilityTest, MalformedTextIsReportedWithoutQuotingIt) {
  // The second is a number too large for a double, found by fuzzing remote payloads: it threw
  // the parser's own exception past every handler.
  for (const char* text : {R"({"secret": "salt-4711" oops})", R"({"count": 4711e4711})"}) {
    try {
      JsonUtility::FromJson<Record>(text);
      // Reached only when nothing was thrown. An exception of another type isn't caught below and
      // fails the test by itself.
      ADD_FAILURE() << "no error for " << text;
    } catch (const JsonError& error) {
      // Both texts contain 4711, so one search shows whether the message repeats any of that
      // input.
      EXPECT_EQ(std::string(error.what()).find("4711"), std::string::npos) << error.what();
    }
  }
}

TEST(JsonDepthTest, CountsOnlyBracketsOutsideStrings) {
  // The limit is inclusive: two levels pass a limit of 2, while the array, object and array on the
  // next line make three.
  EXPECT_TRUE(engine::JsonDepth::Within("[[1]]", 2));
  EXPECT_FALSE(engine::JsonDepth::Within("[{\"a\": [1]}]", 2));
  // The escaped quote doesn't end the string, so the brackets after it still don't count and the
  // depth stays 1.
  EXPECT_TRUE(engine::JsonDepth::Within(R"(["[[[\"[[["])", 1));
}

TEST(JsonUtilityTest, CustomCodecsWorkAtAnyDepthAndSeeTheReadersContext) {
  TaggedList list;
  list.entries = {{Tag{"red"}}, {Tag{"blue"}}};
  const std::string text = JsonUtility::ToJson(list);
  EXPECT_EQ(text, R"({"entries":[{"tag":"#red"},{"tag":"#blue"}]})");

  // Built by hand rather than through FromJson, so that the test owns the context and can compare
  // its address.
  const auto json = nlohmann::ordered_json::parse(text);
  FieldReadContext context;
  FieldReader reader(json, context);
  TaggedList read;
  read.Fields(reader);
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[1].tag.name, "blue");
  // The same context object must travel through the vector and the nested record down to the
  // codec, not a copy of it.
  EXPECT_EQ(engine::FieldCodec<Tag>::lastContext, &context);
}

}  // namespace
