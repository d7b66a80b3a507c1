/*
 * Checks how a dotted driver command becomes the spaced line of the console, and which commands
 * are refused.
 */
#include "app/ConsoleRun.h"

#include <gtest/gtest.h>

namespace {

// The forms the driver's console takes too: "help", "space name args" and "space.name args".
TEST(ConsoleRunTest, TheFirstDotOfTheFirstWordSeparatesSpaceAndName) {
  struct Case {
    const char* command;
    std::optional<std::string> line;
  };
  // The dot in "a.b" stays, as it is in an argument. An empty half, as in ".display" or "profile.
  // x", gives no line.
  const Case cases[] = {
      {"profile.display", "profile display"},
      {"add.gems 25", "add gems 25"},
      {"test.echo a.b 1", "test echo a.b 1"},
      {"profile display", "profile display"},
      {"add gems 2000", "add gems 2000"},
      {"help", "help"},
      {"profile", "profile"},
      {".display", std::nullopt},
      {"profile. x", std::nullopt},
      {"", std::nullopt},
      {" profile display", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(ConsoleRun::ToConsoleLine(c.command), c.line);
  }
}

}  // namespace
