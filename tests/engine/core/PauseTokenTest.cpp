/*
 * Checks that game time stands still while at least one PauseToken holds it and runs again once
 * the last hold ends. Holds end by Release, by the token's destruction or with their App.
 */
#include "engine/core/PauseToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "EngineTest.h"
#include "engine/core/Time.h"

namespace {

using engine::PauseToken;
using engine::Time;

class PauseTokenTest : public EngineTest {};

TEST_F(PauseTokenTest, TimeRunsOnlyOnceEveryHoldIsReleased) {
  PauseToken first;
  PauseToken second;
  struct Move {
    const char* what;
    PauseToken& token;
    bool hold;
    float scale;
  };
  // The rows build on each other, so their order matters. A token counts once however often it
  // holds: first holds twice and lets go with one release, and the scale stays 0 only because
  // second still holds.
  const Move moves[] = {
      {"first holds", first, true, 0},
      {"second holds", second, true, 0},
      {"first holds again", first, true, 0},
      {"first releases", first, false, 0},
      {"first releases again", first, false, 0},
      {"second releases", second, false, 1},
      {"second releases again", second, false, 1},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    move.hold ? move.token.Hold() : move.token.Release();
    EXPECT_EQ(Time::timeScale(), move.scale);
  }
}

TEST_F(PauseTokenTest, AHoldEndsWithItsOwner) {
  PauseToken kept;
  kept.Hold();
  auto owner = std::make_unique<PauseToken>();
  owner->Hold();
  kept.Release();
  EXPECT_EQ(Time::timeScale(), 0);
  owner.reset();
  EXPECT_EQ(Time::timeScale(), 1);
  // 30 frames at 60 a second make 0.5 s, counted from the release.
  Step(30);
  EXPECT_NEAR(Time::time(), 0.5, 1e-6);
}

TEST_F(PauseTokenTest, AHoldFromAnEarlierAppReleasesNothingInTheNext) {
  std::optional<PauseToken> stale;
  stale.emplace().Hold();
  RestartApp();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(stale->held());
  PauseToken current;
  current.Hold();
  // Destroying the token ends its hold, here while another App's hold is in force.
  stale.reset();
  EXPECT_EQ(Time::timeScale(), 0) << "the stale token took the current hold with it";
}

}  // namespace
