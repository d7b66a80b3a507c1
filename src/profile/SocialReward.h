#pragma once

namespace Oro {

// The one-time reward for visiting the studio's social page.
class SocialReward {
 public:
  static constexpr int kGems = 50;

  static bool Claimed();
  // Opens the page and, the first time only, pays kGems and saves; the gems paid.
  static int Claim();
};

}  // namespace Oro
