#include "engine/core/PauseToken.h"

#include "engine/core/Time.h"

namespace engine {

void PauseToken::Hold() {
  if (held()) return;
  generation_ = Time::pauseGeneration_;
  ++Time::pauseTokens_;
  Time::timeScale_ = 0;
}

void PauseToken::Release() {
  const bool wasHeld = held();
  generation_ = 0;
  if (wasHeld && --Time::pauseTokens_ == 0) Time::timeScale_ = 1;
}

bool PauseToken::held() const {
  return generation_ != 0 && generation_ == Time::pauseGeneration_;
}

}  // namespace engine
