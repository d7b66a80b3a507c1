#pragma once

#include "services/Rateus.h"

// Asks for a rating with the rating popup.
class RateusPrompt : public Rateus::IPrompt {
 public:
  void Open(Rateus::Action nextTask) override;
};
