/*
 * Counts held tokens in the running App's clocks, stopping game time on a hold and restoring it at
 * the last release.
 */
#include "engine/core/PauseToken.h"

#include "engine/core/Time.h"

namespace engine {

void PauseToken::Hold() {
  if (held() || !Time::running_) return;
  Clocks& clocks = *Time::running_;
  generation_ = clocks.generation;
  ++clocks.pauseTokens;
  clocks.timeScale = 0;
}

void PauseToken::Release() {
  const bool wasHeld = held();
  generation_ = 0;
  if (wasHeld && --Time::running_->pauseTokens == 0) Time::running_->timeScale = 1;
}

// A hold taken under another generation no longer counts, so Release then leaves the current count
// alone.
bool PauseToken::held() const {
  return generation_ != 0 && generation_ == Time::clocks().generation;
}

}  // namespace engine
