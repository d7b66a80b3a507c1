/*
 * Checks the scripted advert provider itself, since other tests rely on its timing and outcomes.
 * The helper runs one rewarded show to its end and reports the kind of answer and the tick it came
 * on. The tests compare these with kShowFrames, and with zero for an advert that is unavailable.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/ScriptedAdProvider.h"

using Infrastructure::ScriptedAdProvider;
using Outcome = Infrastructure::ScriptedAdProvider::Outcome;

namespace {

// What one show answered, and after how many ticks.
struct Answer {
  std::string kind;
  // Stays -1 when neither callback ran, which no real answer can produce.
  int ticks = -1;
};

Answer ShowRewarded(ScriptedAdProvider& provider) {
  Answer answer;
  int ticks = 0;
  provider.ShowRewarded(
      [&](bool rewarded) {
        answer = {rewarded ? "rewarded" : "closed", ticks};
      },
      [&] {
        answer = {"failed", ticks};
      });
  // An immediate answer arrives before this loop, with ticks at 0. The limit of 1000 ends the loop
  // if the provider never finishes.
  while (provider.showing() && ticks < 1000) {
    // Counted before Tick, so an answer given during the thirtieth tick is recorded as 30.
    ++ticks;
    provider.Tick();
  }
  return answer;
}

TEST(ScriptedAdProviderTest, EachOutcomeAnswersOnceAfterTheAdvertWasUp) {
  struct Case {
    const char* name;
    const char* kind;
    int ticks;
  };
  const Case cases[] = {
      {"rewarded", "rewarded", ScriptedAdProvider::kShowFrames},
      {"skipped", "closed", ScriptedAdProvider::kShowFrames},
      {"failed", "failed", ScriptedAdProvider::kShowFrames},
      {"unavailable", "failed", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedAdProvider provider;
    const std::optional<Outcome> outcome = ScriptedAdProvider::Parse(c.name);
    ASSERT_TRUE(outcome);
    provider.SetNext(*outcome);
    const Answer answer = ShowRewarded(provider);
    EXPECT_EQ(answer.kind, c.kind);
    EXPECT_EQ(answer.ticks, c.ticks);
    // Run on the same provider, so it also shows that a finished advert leaves room for the next.
    EXPECT_EQ(ShowRewarded(provider).kind, "rewarded") << "the outcome holds for one show";
  }
  EXPECT_FALSE(ScriptedAdProvider::Parse("maybe"));
}

TEST(ScriptedAdProviderTest, InterstitialNeverRewardsAndASecondShowFails) {
  ScriptedAdProvider provider;
  // Optional, so the final check fails both when the advert never closed and when it closed with a
  // reward.
  std::optional<bool> closed;
  int failures = 0;
  provider.ShowInterstitial([&](bool rewarded) { closed = rewarded; }, [&] { ++failures; });
  provider.ShowRewarded([&](bool) { ADD_FAILURE() << "the second show closed"; },
                        [&] { ++failures; });
  // The second show fails before any tick; the same count after 30 ticks shows that the first was
  // not disturbed by it.
  EXPECT_EQ(failures, 1);
  for (int i = 0; i < ScriptedAdProvider::kShowFrames; ++i) provider.Tick();
  EXPECT_EQ(closed, false);
  EXPECT_EQ(failures, 1);
}

}  // namespace
