#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "flow/RunResult.h"
#include "world/Hero.h"

// The course of one level run: starts the hero and the food, follows the hero through
// knock-backs and falls, applies the revive offer's answer and ends the run once, as won,
// lost or abandoned. The screens present what it asks and what it ends with.
class RunController : public engine::Component {
 public:
  // The hero fell into a dead zone: the food stands, and the revive offer is to be shown and
  // answered through Answer.
  engine::Event<> OnReviveOffer;

  // Starts the hero and the food of the playground's level.
  void Begin();
  void Answer(Oro::ReviveAnswer answer);
  // The player left the run (home from the pause): it ends with no result to pay.
  void Abandon();

  // The hero runs or is being knocked back: the player's drag shapes it.
  bool Running() const;
  bool Ended() const { return result_->done(); }
  // Completes once, when the run ends.
  engine::Task<Oro::RunResult> Result() const { return engine::Task<Oro::RunResult>(result_); }

 private:
  void OnHeroState(Hero::StateMode state);
  void OfferRevive();
  void Revive();
  void RunOn();
  void End(Oro::RunOutcome outcome);

  std::shared_ptr<engine::TaskState<Oro::RunResult>> result_ =
      std::make_shared<engine::TaskState<Oro::RunResult>>();
  bool offered_ = false;
  bool rewarded_ = false;
  int revives_ = 0;
  int knockBacks_ = 0;
};
