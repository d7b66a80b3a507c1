/*
 * Drives one run by reacting to the hero's state changes, which count knock-backs, open the revive
 * offer or end the run. A revive takes two answers: Rewarded puts the hero back, then Continued
 * sets it running. A refusal only tells the hero it has lost; the run ends when the hero reports
 * the Losed state.
 */
#include "world/RunController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "world/Followed.h"
#include "world/HeroIllusion.h"
#include "world/PlayGround.h"

void RunController::Begin() {
  if (Hero* hero = PlayGround::hero().get()) {
    // Subscribed before Go, so that a state change made by Go is heard too.
    hero->OnStateChanged.Add(*this, [this](Hero::StateMode state) { OnHeroState(state); });
    hero->Go();
  }
  if (Followed* food = PlayGround::followed().get()) food->Go();
}

void RunController::Answer(Oro::ReviveAnswer answer) {
  if (Ended() || !offered_) return;
  if (answer == Oro::ReviveAnswer::Rewarded) return Revive();
  // Only a watched advert revives: going on without one ends the run like a refusal.
  if (answer == Oro::ReviveAnswer::Continued && rewarded_) return RunOn();
  offered_ = false;
  if (Hero* hero = PlayGround::hero().get()) hero->Losed();
}

void RunController::Abandon() {
  End(Oro::RunOutcome::Abandoned);
}

bool RunController::Running() const {
  const Hero* hero = PlayGround::hero().get();
  if (!hero) return false;
  const Hero::StateMode state = hero->State();
  return state == Hero::StateMode::Moving || state == Hero::StateMode::Impulsed;
}

void RunController::OnHeroState(Hero::StateMode state) {
  if (Ended()) return;
  switch (state) {
    case Hero::StateMode::Impulsed:
      ++knockBacks_;
      break;
    case Hero::StateMode::Losing:
      OfferRevive();
      break;
    case Hero::StateMode::Losed:
      End(Oro::RunOutcome::Lost);
      break;
    case Hero::StateMode::Finished:
      End(Oro::RunOutcome::Won);
      break;
    default:
      break;
  }
}

void RunController::OfferRevive() {
  // A repeated Losing state raises no second offer until RunOn or a refusal clears the flag.
  if (std::exchange(offered_, true)) return;
  if (Followed* food = PlayGround::followed().get()) food->SetDisabled(true);
  OnReviveOffer.Invoke();
}

// The hero stands back on its waypoint, the illusion with it, until the player goes on.
void RunController::Revive() {
  // A second reward does nothing. offered_ stays set, because Answer must still accept the
  // Continued that follows.
  if (std::exchange(rewarded_, true)) return;
  if (Hero* hero = PlayGround::hero().get()) hero->Revived();
  if (HeroIllusion* illusion = PlayGround::heroIllusion().get()) {
    illusion->gameObject()->SetActive(true);
  }
}

// The revived hero runs on, immortal at once, and the food flees again.
void RunController::RunOn() {
  // Both flags are cleared so that a later fall can be offered and rewarded again.
  offered_ = false;
  rewarded_ = false;
  ++revives_;
  Hero* hero = PlayGround::hero().get();
  if (!hero) return;
  hero->Go();
  hero->AddCombo();
  if (Followed* food = PlayGround::followed().get()) food->Go();
}

void RunController::End(Oro::RunOutcome outcome) {
  if (Ended()) return;
  // Two knock-backs and one revive before the finish give {Won, 1, 2}.
  result_->SetResult({outcome, revives_, knockBacks_});
}
