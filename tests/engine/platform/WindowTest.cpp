#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Window.h"

namespace {

using engine::Window;

struct FitCase {
  glm::ivec2 size, room, fitted;
};

// The player's window on a display smaller than the game's portrait size keeps its shape.
TEST(WindowTest, AWindowTooLargeForTheDisplayShrinksKeepingItsShape) {
  constexpr glm::ivec2 kFrame{16, 64};
  const FitCase cases[] = {
      {{720, 1280}, {1920, 1080}, {571, 1016}},  // a laptop: the height decides
      {{720, 1280}, {1280, 1400}, {720, 1280}},  // room enough: as it is
      {{720, 1280}, {600, 2000}, {584, 1038}},   // a narrow display: the width decides
      {{720, 1280}, {0, 0}, {720, 1280}},        // unknown room: as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.room.x) + "x" + std::to_string(c.room.y));
    EXPECT_EQ(Window::FitInside(c.size, c.room, kFrame), c.fitted);
  }
}

}  // namespace
