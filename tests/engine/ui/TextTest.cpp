/*
 * Checks text measuring, wrapping, alignment and drawing without comparing images. Sizes come from
 * the text's preferred width and height, positions and colours from the vertices in the canvas's
 * draw list, and glyph coverage from the atlas texture the list refers to. The draw list is read
 * after a Step, which lets changed text settings reach it. Expected sizes are mostly derived from
 * measured ones, so the tests don't depend on exact font metrics.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

using engine::Font;
using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

class TextTest : public UiTest {
 protected:
  Text* MakeText(const std::string& content, glm::vec2 size, int fontSize = 20) {
    Text* text = Element("Text", {100, 100}, size)->AddComponent<Text>();
    text->text = content;
    text->fontSize = fontSize;
    return text;
  }
  // Changes the width alone, which is what decides where lines wrap.
  static void Resize(Text* text, float width) { text->rectTransform()->sizeDelta.x = width; }
};

TEST_F(TextTest, PreferredHeightGrowsWithTheLines) {
  Text* text = MakeText("Hi", {1000, 100});
  // The height of one line becomes the unit for the table below, where each case expects a whole
  // number of them.
  const float line = text->preferredHeight();
  EXPECT_GT(line, 20.0f) << "a line is taller than the em square";
  EXPECT_LT(line, 30.0f);
  EXPECT_FLOAT_EQ(text->lineHeight(), line);

  text->text = "word";
  const float word = text->preferredWidth();
  text->text = "word word";
  const float twoWords = text->preferredWidth();

  struct Case {
    const char* name;
    std::string content;
    float width;
    Text::HorizontalWrapMode wrap;
    int lines;
  };
  // Widths are set one unit above or below a measured width to land on either side of a wrap. With
  // room for two words, five words need 2 + 2 + 1, so three lines; one unit short of that, each of
  // three words gets its own line. A single word with no spaces is broken inside, and a trailing
  // line break counts an empty second line, while empty text has no lines at all.
  const Case cases[] = {
      {"empty", "", 1000, Text::HorizontalWrapMode::Wrap, 0},
      {"line breaks", "one\ntwo\nthree", 1000, Text::HorizontalWrapMode::Wrap, 3},
      {"trailing line break", "one\n", 1000, Text::HorizontalWrapMode::Wrap, 2},
      {"wrapped words", "word word word word word", twoWords + 1, Text::HorizontalWrapMode::Wrap,
       3},
      {"no room for two words", "word word word", twoWords - 1, Text::HorizontalWrapMode::Wrap, 3},
      {"overflowing", "word word word word word", twoWords + 1, Text::HorizontalWrapMode::Overflow,
       1},
      {"a word longer than the line", "wordwordword", word + 1, Text::HorizontalWrapMode::Wrap, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text->text = c.content;
    text->horizontalOverflow = c.wrap;
    Resize(text, c.width);
    EXPECT_NEAR(text->preferredHeight(), c.lines * line, 1e-3f);
  }
}

TEST_F(TextTest, PreferredSizesAreInCanvasUnitsAtAnyScale) {
  Text* text = MakeText("Some words to measure", {1000, 100}, 30);
  Step();
  const float width = text->preferredWidth();
  const float height = text->preferredHeight();
  // Doubles the fixture's 720x1280 screen. The width may differ by 2 percent afterwards, but the
  // height must stay the same.
  engine::Input::SetScreen(1440, 2560, 320);
  Step();
  EXPECT_NEAR(text->preferredWidth(), width, width * 0.02f);
  EXPECT_FLOAT_EQ(text->preferredHeight(), height);
}

TEST_F(TextTest, AlignmentPlacesTheGlyphsInTheRectangle) {
  Text* text = MakeText("Mm", {400, 200}, 40);
  // Drawn bounds for each alignment, by row (upper, middle, lower) and column.
  glm::vec4 bounds[3][3];
  // The enum runs row by row, so 4 gives row 1, column 1, the middle centre. Reordering its values
  // would break this mapping.
  for (int anchor = 0; anchor < 9; ++anchor) {
    text->alignment = static_cast<TextAnchor>(anchor);
    Step();
    bounds[anchor / 3][anchor % 3] = DrawnBounds(canvas->drawList());
  }
  // The same glyphs are drawn each time, so the space around them inside the line cancels out when
  // two bounds are subtracted, and just the shift from alignment is left.
  const float spareWidth = 400 - text->preferredWidth();
  const float spareHeight = 200 - text->lineHeight();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Columns move the line by all or half of the room beside it, rows by the room above it.
    EXPECT_NEAR(bounds[i][2].x - bounds[i][0].x, spareWidth, 1e-3f);
    EXPECT_NEAR(bounds[i][1].x - bounds[i][0].x, spareWidth / 2, 1e-3f);
    EXPECT_NEAR(bounds[0][i].y - bounds[2][i].y, spareHeight, 1e-3f);
    EXPECT_NEAR(bounds[1][i].y - bounds[2][i].y, spareHeight / 2, 1e-3f);
    // Everything stays inside the rectangle, close to the edges it is aligned to.
    EXPECT_GE(bounds[i][0].x, 100);
    // The ink may start a little inside the left edge, and below it may end up to 12 under the top
    // edge at 300.
    EXPECT_LT(bounds[i][0].x, 106);
    EXPECT_LE(bounds[0][i].w, 300);
    EXPECT_GT(bounds[0][i].w, 288);
    EXPECT_GE(bounds[2][i].y, 100);
  }
}

TEST_F(TextTest, GlyphsComeFromTheFontAtlas) {
  Text* text = MakeText("I", {200, 100}, 40);
  text->color = {0, 1, 0, 1};
  Step();
  const auto& list = canvas->drawList();
  ASSERT_EQ(list.commands.size(), 1u);
  ASSERT_EQ(list.vertices.size(), 4u) << "one quad for one glyph";
  EXPECT_EQ(list.commands[0].texture, text->mainTexture());
  EXPECT_EQ(list.vertices[0].color, glm::u8vec4(0, 255, 0, 255));
  // The quad's lower-left vertex samples below its upper-right one in the atlas rows.
  EXPECT_GT(list.vertices[0].uv.y, list.vertices[2].uv.y);
  // The atlas holds the glyph's coverage where the quad samples it.
  const auto& texture = *list.commands[0].texture;
  // Vertices 0 and 2 are opposite corners, so their average is the centre of the glyph in the
  // atlas.
  const glm::vec2 middle = (list.vertices[0].uv + list.vertices[2].uv) * 0.5f;
  int covered = 0;
  // Seven rows around the centre are sampled, and one covered pixel among them is enough.
  for (int dy = -3; dy <= 3; ++dy) {
    const int x = static_cast<int>(middle.x * texture.width());
    const int y = static_cast<int>(middle.y * texture.height()) + dy;
    covered += texture.pixels()[static_cast<size_t>(y) * texture.width() + x] > 0;
  }
  EXPECT_GT(covered, 0);
}

TEST_F(TextTest, UnloadableFontsAreReportedAndDrawNothing) {
  // Fonts are loaded once per process; fresh names keep repeated runs logging.
  static int run = 0;
  const std::string suffix = std::to_string(run++);
  // The first name is well formed but has no file; the second contains a path and is refused with
  // a different message.
  const struct {
    std::string name;
    std::string logged;
  } cases[] = {{"NoSuchFont" + suffix, "NoSuchFont" + suffix + ".ttf is missing"},
               {"../../etc/passwd" + suffix, "is not a font file name"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectError(c.logged);
    Text* text = MakeText("Hello", {200, 100});

    text->font = Font::Find(c.name);
    Step();
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_FLOAT_EQ(text->preferredHeight(), 0);
    EXPECT_TRUE(canvas->drawList().vertices.empty());
    // Hides this text so that the next case's draw list holds its own output alone.
    text->gameObject()->SetActive(false);
  }
}

}  // namespace
