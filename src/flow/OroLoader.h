#pragma once

#include "flow/Loader.h"

namespace Oro {

// The game's own loader type; it shares the start-up pipeline of Infrastructure::Loader.
class Loader : public Infrastructure::Loader {};

}  // namespace Oro
