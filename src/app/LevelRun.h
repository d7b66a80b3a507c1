#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/ShapeDrag.h"
#include "app/SkillPolicy.h"
#include "app/SkillProfile.h"
#include "framework/Base.h"
#include "framework/ExecutionOrder.h"
#include "world/Hero.h"

class PlayerController;

// Plays one level straight after start-up, without menus: builds it through the playground,
// starts the hero (on a tap, or at once when a policy drives), feeds the shape input to the
// hero, declines the revive offer and reports the run in one line.
class LevelRun : public Brevon::Base {
 public:
  // Who shapes the hero: the player's finger, the box-casting policy, or nobody.
  enum class Pilot { Player, Fit, None };

  static constexpr float kMaxRunSeconds = 300;

  // What a run came to, for the balancing report.
  struct Outcome {
    bool won = false;
    double seconds = 0;
    int knockBacks = 0;
    int reviveOffers = 0;
    int gems = 0;
    int gemsOnRoad = 0;
    int foods = 0;
    int keys = 0;
  };

  int levelNumber = 1;
  Pilot pilot = Pilot::Player;
  // How well the fit pilot follows its policy, and the seed of its slips; the default is
  // the policy itself.
  SkillProfile skill;
  std::uint32_t skillSeed = 0;
  // Called with the result line when a run ends.
  std::function<void(const std::string&)> onReport;
  // Quit the application after the first run (driven runs); otherwise a tap replays at once.
  bool quitWhenOver = false;
  // The result line of the last run; empty until a run has ended.
  std::string result;

  template <class F>
  void Fields(F& f) {
    f("levelNumber", levelNumber);
    f("result", result);
  }

  // After the player controller, so the size change of this frame's drag applies at once.
  int ExecutionOrder() const override { return Brevon::ExecutionOrder::kLevelRun; }
  void Update() override;

  // "level N: <hero state> time T gems G/T foods F impulses I combos C"
  std::string Report() const;
  bool Over() const { return phase_ == Phase::Over; }
  Outcome GetOutcome() const;

 private:
  enum class Phase { WaitingForLoad, Ready, Running, Over };

  void Prepare();
  void Replay();
  void StartRun();
  void Run();
  void Shape(Hero& hero);
  void End();
  void OnHeroState(Hero::StateMode state);

  Phase phase_ = Phase::WaitingForLoad;
  engine::Ref<PlayerController> controller_;
  std::unique_ptr<SkillPolicy> policy_;
  ShapeDrag drag_;
  double runSeconds_ = 0;
  int impulses_ = 0;
  int reviveOffers_ = 0;
  int combos_ = 0;
  bool wasImmortal_ = false;
  // The finger that was down when the run ended has not lifted yet.
  bool heldFromRun_ = false;
  Hero::StateMode finalState_ = Hero::StateMode::Ready;
};
