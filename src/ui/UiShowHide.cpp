#include "ui/UiShowHide.h"

namespace Brevon {

// Screens carry no transitions yet, so nothing delays their destruction.
float UiShowHide::HideAll(engine::Transform& /*root*/) {
  return 0.0f;
}

}  // namespace Brevon
