/*
 * Exercises the static Log through listeners, with echo to the console switched off. The fixture
 * resets the global Log before and after each test and records what its own listener hears, so the
 * tests assert on entries instead of on printed output. They cover stack traces per level, the
 * first frame of a trace, and logging from several threads at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogLevel;
using engine::StackTraceType;

namespace {

class LogTest : public ::testing::Test {
 protected:
  struct Entry {
    LogLevel level;
    std::string message;
    bool hasTrace;
  };

  void SetUp() override {
    Log::Reset();
    Log::SetEcho(false);
    Log::AddListener([this](LogLevel level, const std::string& message, const std::string& trace) {
      // The thread test logs from four threads, so the push into the shared vector is guarded.
      std::lock_guard lock(mutex);
      entries.push_back({level, message, !trace.empty()});
    });
  }
  // The listener captures this, so the Log must be reset before the fixture's members are
  // destroyed.
  void TearDown() override { Log::Reset(); }

  std::mutex mutex;
  std::vector<Entry> entries;
};

TEST_F(LogTest, OrdinaryLinesDropTheirStackTraceWhenToldErrorsKeepIt) {
  // Only Info loses its trace; the Warning below still carries one because the setting is per
  // level.
  Log::SetStackTraceType(LogLevel::Info, StackTraceType::None);
  Log::Info("[Profile] Loading player profile");
  Log::Warning("[Ad] slow");
  Log::Error("[Ad] failed");
  Log::Exception(std::runtime_error("[Nimbra] crashed"));
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].message, "[Profile] Loading player profile");
  EXPECT_FALSE(entries[0].hasTrace);
  EXPECT_TRUE(entries[1].hasTrace);
  EXPECT_TRUE(entries[2].hasTrace);
  EXPECT_EQ(entries[3].level, LogLevel::Exception);
  EXPECT_EQ(entries[3].message, "[Nimbra] crashed");
  EXPECT_TRUE(entries[3].hasTrace);
}

// Builds export no symbols; the trace still names the functions, from the caller on.
TEST_F(LogTest, AnErrorsTraceNamesTheFunctionThatLoggedIt) {
  std::string trace;
  Log::AddListener([&](LogLevel, const std::string&, const std::string& text) { trace = text; });
  Log::Error("[Test] failed");
  const std::string first = trace.substr(0, trace.find('\n'));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(first.rfind("  at ", 0), 0u) << trace;
  EXPECT_NE(first.find("TestBody"), std::string::npos) << trace;
}

TEST_F(LogTest, AnyThreadMayLogAndRemovedListenersHearNothing) {
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([] {
      for (int line = 0; line < 50; ++line) Log::Info("line");
    });
  }
  for (auto& thread : threads) thread.join();
  // Four threads times 50 lines; a lost or doubled entry would change the total.
  EXPECT_EQ(entries.size(), 200u);
  int heard = 0;
  const int id =
      Log::AddListener([&](LogLevel, const std::string&, const std::string&) { ++heard; });
  Log::RemoveListener(id);
  Log::Info("after");
  EXPECT_EQ(heard, 0);
}

}  // namespace
