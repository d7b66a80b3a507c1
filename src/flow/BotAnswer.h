#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Brevon {

// What a bot playing through the screens was told to do when a popup asks.
struct BotWishes {
  // Watch the revive offer's advert.
  bool revive = true;
  // Take the adverts that pay more (the chest board's three more keys).
  bool claim = true;
};

// A tap a bot gives a popup: the control (none: wait), how much longer than a player's
// settling it waits, and what the popup notes once the tap began.
struct BotTap {
  engine::Button* button = nullptr;
  float extraSeconds = 0;
  std::function<void()> onTap;
};

// A control a bot (or a player) can tap now: shown and interactable.
inline bool BotCanTap(const engine::Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

// A popup that says how a bot answers it, so that no popup leaves a bot waiting unanswered.
class BotAnswered {
 public:
  virtual ~BotAnswered() = default;
  // Asked every frame the popup is on top.
  virtual BotTap BotAnswer(const BotWishes& wishes) = 0;
};

}  // namespace Brevon
