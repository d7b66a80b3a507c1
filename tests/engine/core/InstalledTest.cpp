/*
 * Checks that an implementation given to Installed is found by the App it was installed under and
 * is gone after a restart. Repeated misses of Find under one App add a single warning.
 */
#include "engine/core/Installed.h"

#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"

namespace {

using InstalledTest = EngineTest;

struct IGreeting {
  virtual ~IGreeting() = default;
  virtual int Answer() const = 0;
};

struct FortyTwo : IGreeting {
  int Answer() const override { return 42; }
};

using Greeting = engine::Installed<IGreeting>;

TEST_F(InstalledTest, AnInstallationServesItsAppOnlyAndAMissIsLoggedOncePerApp) {
  Greeting::Install(std::make_shared<FortyTwo>());
  ASSERT_NE(Greeting::Find("no greeting"), nullptr);
  EXPECT_EQ(Greeting::Find("no greeting")->Answer(), 42);
  EXPECT_FALSE(Logged("no greeting"));

  RestartApp();
  EXPECT_EQ(Greeting::Get(), nullptr) << "a new App starts with none";
  EXPECT_EQ(Greeting::Find("no greeting"), nullptr);
  EXPECT_EQ(Greeting::Find("no greeting"), nullptr);
  EXPECT_EQ(LoggedAt(engine::LogLevel::Warning), 1u);

  RestartApp();
  EXPECT_EQ(Greeting::Find("no greeting"), nullptr);
  // The log is carried across the restart, so 2 is the warning from the App before plus one new
  // one.
  EXPECT_EQ(LoggedAt(engine::LogLevel::Warning), 2u) << "each App reports its own miss";
}

}  // namespace
