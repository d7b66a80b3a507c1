/*
 * Checks how the level argument is parsed, then plays whole balance games and compares the result
 * rows. The game fixture drops its App and points the data folders at a temporary folder; Play
 * then runs a task and turns its outcome into one row of text. Teardown puts the earlier folders
 * back before the base fixture ends.
 */
#include "app/BalanceRun.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "TempFolder.h"
#include "app/BalanceGame.h"
#include "engine/platform/Application.h"

namespace {

TEST(BalanceRunTest, LevelsAreOneLevelOrAnIncreasingRange) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> levels;
  };
  // A lone number fills both ends, so "7" gives 7 and 7. Level 0, a range that runs down, a
  // missing or extra part, letters and five digits give no value.
  const Case cases[] = {
      {"7", std::make_pair(7, 7)}, {"1-60", std::make_pair(1, 60)}, {"5-5", std::make_pair(5, 5)},
      {"60-1", std::nullopt},      {"0-3", std::nullopt},           {"1-", std::nullopt},
      {"-3", std::nullopt},        {"1-2-3", std::nullopt},         {"a-b", std::nullopt},
      {"", std::nullopt},          {"12345", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BalanceRun::ParseLevels(c.text), c.levels);
  }
}

// Each run is a game of its own: the fixture's App steps aside for the one a run makes.
class BalanceGameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    app.reset();
    engine::Application::SetFolders(folder_.root(), folder_.root() / "cache");
  }
  void TearDown() override {
    if (!data_.empty()) engine::Application::SetFolders(data_, cache_);
    EngineTest::TearDown();
  }

  static std::string Play(const BalanceGame::Task& task, const SkillProfile& skill) {
    // A game that did not boot becomes text, so the row checks fail with a readable message.
    const auto outcome = BalanceGame::Play(task, skill);
    return outcome ? BalanceGame::Row(task, skill, *outcome) : "did not boot";
  }

 private:
  TempFolder folder_;
  // Read while the fixture is constructed, before SetUp changes the folders, so these are the ones
  // TearDown restores.
  const std::filesystem::path data_ = engine::Application::persistentDataPath();
  const std::filesystem::path cache_ = engine::Application::temporaryCachePath();
};

// Level 5 holds a lethal bar: heading the wrong way at every change of shape runs into it.
TEST_F(BalanceGameTest, SlipsLoseTheLevelTheExpertWins) {
  const SkillProfile expert{"expert"};
  const SkillProfile clumsy{"clumsy", 0.2f, 1, 0, 5, 0};
  const BalanceGame::Task task{5, 0, 3};
  const std::string won = Play(task, expert);
  EXPECT_TRUE(won.starts_with("5,expert,3,win,")) << won;
  EXPECT_TRUE(won.ends_with(",0,0,32,32,1,1")) << won;
  const std::string lost = Play({5, 1, 3}, clumsy);
  EXPECT_TRUE(lost.starts_with("5,clumsy,3,loss,")) << lost;
  EXPECT_NE(lost.find(",1,"), std::string::npos) << "one revive offer: " << lost;
  EXPECT_EQ(Play({5, 1, 3}, clumsy), lost) << "the same task plays the same run";
}

}  // namespace
