#include "app/BalanceGame.h"

#include <fmt/format.h>

#include <random>

#include "app/DesktopServices.h"
#include "app/FrameStepper.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Launcher.h"

namespace {

// The longest run and the start-up.
constexpr int kMostBalanceFrames =
    static_cast<int>((LevelRun::kMaxRunSeconds + 60) / FrameStepper::kFrameSeconds);

// The seed of a bot's slips: its own for every skill, by name, and run; the same on every level.
std::uint32_t SlipSeed(const BalanceGame::Task& task, const SkillProfile& skill) {
  // FNV-1a, so that a skill keeps its slips whatever other skills the config lists.
  std::uint32_t name = 2166136261u;
  for (const unsigned char c : skill.name) name = (name ^ c) * 16777619u;
  std::seed_seq sequence{task.seed, name};
  std::uint32_t seed = 0;
  sequence.generate(&seed, &seed + 1);
  return seed;
}

}  // namespace

std::optional<LevelRun::Outcome> BalanceGame::Play(const Task& task, const SkillProfile& skill) {
  engine::Random::InitState(task.seed);
  engine::App app;
  engine::DeviceClock::StartVirtual(std::nullopt);
  if (!InstallDesktopServices({}, false) || !engine::Launcher::Boot()) return std::nullopt;
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->levelNumber = task.level;
  run->pilot = LevelRun::Pilot::Fit;
  run->skill = skill;
  run->skillSeed = SlipSeed(task, skill);
  run->quitWhenOver = true;
  for (int frame = 0; frame < kMostBalanceFrames && !app.quitRequested(); ++frame) {
    app.Frame(FrameStepper::kFrameSeconds);
  }
  const LevelRun::Outcome outcome = run->GetOutcome();
  return outcome;
}

std::string BalanceGame::Row(const Task& task, const SkillProfile& skill,
                             const LevelRun::Outcome& outcome) {
  return fmt::format("{},{},{},{},{:.2f},{},{},{},{},{},{}", task.level, skill.name, task.seed,
                     outcome.won ? "win" : "loss", outcome.seconds, outcome.knockBacks,
                     outcome.reviveOffers, outcome.gems, outcome.gemsOnRoad, outcome.foods,
                     outcome.keys);
}
