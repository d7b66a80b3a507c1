#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Brevon {

// Enabling a button with a fade, and setting its caption; both do nothing for no button.
class ButtonEx {
 public:
  // Fades the button (through a canvas group, added when missing) to its normal or disabled
  // colour's alpha and sets whether it takes clicks.
  static engine::Button* SetInteractable(engine::Button* button, bool interactable);
  // Sets the first active text on the button or below it.
  static engine::Button* SetText(engine::Button* button, const std::string& text);
};

}  // namespace Brevon
