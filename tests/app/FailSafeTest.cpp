/*
 * Checks that an exception leaving the frame loop is logged, sends the quit event and becomes the
 * fail-safe exit code.
 */
#include "app/FailSafe.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTest.h"
#include "engine/core/GameObject.h"

namespace {

// Counts the quit events it receives, which save the profile and settings.
class QuitProbe : public engine::Component {
 public:
  int quits = 0;
  void OnApplicationQuit() override { ++quits; }
};

using FailSafeTest = EngineTest;

TEST_F(FailSafeTest, AnExceptionOutOfTheFramesIsLoggedSavesAndEndsWithItsExitCode) {
  ExpectError("the frame loop broke");
  ExpectError("The game stopped on an error; saving what it can");
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<QuitProbe>();
  EXPECT_EQ(FailSafe::Run([]() -> int { throw std::runtime_error("the frame loop broke"); }),
            FailSafe::kExitCode);
  EXPECT_EQ(probe->quits, 1);
  // A normal return passes its own code through and sends no quit event, so the count below stays
  // at one.
  EXPECT_EQ(FailSafe::Run([] { return 4; }), 4);
  EXPECT_EQ(probe->quits, 1);
}

}  // namespace
