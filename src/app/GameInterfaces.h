#pragma once

namespace Brevon {

// The answers the lower layers ask for, installed into the running App at start-up: the
// heroes the reward rolls count, the rating prompt and the console's information line.
struct GameInterfaces {
  static void Install();
};

}  // namespace Brevon
