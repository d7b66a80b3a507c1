/*
 * Tabulates how ToConsoleLine turns the first dot into a space and keeps the rest, later dots
 * included, or gives no line when there is no dot or no text directly on either side of it.
 */
#include "app/ConsoleRun.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleRunTest, TheFirstDotSeparatesSpaceAndName) {
  struct Case {
    const char* command;
    std::optional<std::string> line;
  };
  const Case cases[] = {
      {"profile.display", "profile display"},
      {"add.gems 25", "add gems 25"},
      {"test.echo a.b 1", "test echo a.b 1"},
      {"profile display", std::nullopt},
      {"profile", std::nullopt},
      {".display", std::nullopt},
      {"profile. x", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(ConsoleRun::ToConsoleLine(c.command), c.line);
  }
}

}  // namespace
