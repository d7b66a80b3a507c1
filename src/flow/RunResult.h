#pragma once

namespace Oro {

// How a level run ended.
enum class RunOutcome { Won, Lost, Abandoned };

// The end of a level run, once.
struct RunResult {
  RunOutcome outcome = RunOutcome::Abandoned;
  // Times the hero was revived by a watched advert and ran on.
  int revives = 0;
  // Times an obstacle knocked the hero back.
  int knockBacks = 0;
};

// The player's answer to the revive offer: a watched advert paid the revive (the hero stands
// back on the road), the revived run goes on, or the offer was declined or ran out.
enum class ReviveAnswer { Rewarded, Continued, Declined, TimedOut };

}  // namespace Oro
