#include "app/BalanceGame.h"

#include <fmt/format.h>

#include <random>

#include "app/DesktopServices.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launcher.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// The longest run and the start-up.
constexpr int kMostFrames = static_cast<int>((LevelRun::kMaxRunSeconds + 60) / kFrameSeconds);

// The seed of a bot's slips: its own for every level, skill and run.
std::uint32_t SlipSeed(const BalanceGame::Task& task) {
  std::seed_seq sequence{task.seed, static_cast<std::uint32_t>(task.level),
                         static_cast<std::uint32_t>(task.skill)};
  std::uint32_t seed = 0;
  sequence.generate(&seed, &seed + 1);
  return seed;
}

}  // namespace

std::optional<LevelRun::Outcome> BalanceGame::Play(const Task& task, const SkillProfile& skill) {
  engine::Random::InitState(task.seed);
  engine::App app;
  if (!InstallDesktopServices({}, false) || !engine::Launcher::Boot()) return std::nullopt;
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->levelNumber = task.level;
  run->pilot = LevelRun::Pilot::Fit;
  run->skill = skill;
  run->skillSeed = SlipSeed(task);
  run->quitWhenOver = true;
  for (int frame = 0; frame < kMostFrames && !app.quitRequested(); ++frame) {
    app.Frame(kFrameSeconds);
  }
  const LevelRun::Outcome outcome = run->GetOutcome();
  engine::Application::SendQuit();
  return outcome;
}

std::string BalanceGame::Row(const Task& task, const SkillProfile& skill,
                             const LevelRun::Outcome& outcome) {
  return fmt::format("{},{},{},{},{:.2f},{},{},{},{},{},{}", task.level, skill.name, task.seed,
                     outcome.won ? "win" : "loss", outcome.seconds, outcome.knockBacks,
                     outcome.reviveOffers, outcome.gems, outcome.gemsOnRoad, outcome.foods,
                     outcome.keys);
}
