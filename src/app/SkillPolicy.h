#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/FitPolicy.h"
#include "app/SkillProfile.h"

class Hero;

// The fit policy as a player of some skill follows it: every change of shape the policy asks
// for reaches the hero a reaction time later, some of the big ones first head the wrong way
// and some come later still (SkillProfile). Whether a change slips is drawn from the seed and
// the place on the road where it is asked for, so that two levels that share a stretch of road
// see the same slips on it. The all-zero profile is the fit policy exactly.
class SkillPolicy {
 public:
  // A change smaller than this is a correction, which a player makes without thinking twice.
  static constexpr float kShapeChange = 0.15f;
  // Changes asked for within a square of this side draw the same slip.
  static constexpr float kSlipCell = 2;

  SkillPolicy(const SkillProfile& profile, std::uint32_t seed);
  float Target(const Hero& hero, float deltaTime);

 private:
  // A shape the player will head for from `at` seconds into the run.
  struct Intent {
    double at;
    float height;
  };

  void Decide(float wanted, const glm::vec3& place);
  float Roll(const glm::vec3& place) const;
  void Schedule(double at, float height);

  SkillProfile profile_;
  FitPolicy fit_;
  std::uint32_t seed_;
  std::vector<Intent> intents_;
  double seconds_ = 0;
  float seen_ = -1;
  float chosen_ = -1;
};
