/*
 * Delays and distorts the shapes the fit policy asks for through a queue of timed intents. Target
 * notices a change and hands it to Decide, which queues one or two intents through Schedule;
 * Target then takes those that are due.
 */
#include "app/SkillPolicy.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "config/OroConfig.h"
#include "engine/core/Transform.h"
#include "world/Hero.h"

SkillPolicy::SkillPolicy(const SkillProfile& profile, std::uint32_t seed)
    : profile_(profile), seed_(seed) {
  intents_.reserve(8);
}

float SkillPolicy::Target(const Hero& hero, float deltaTime) {
  const float wanted = fit_.Target(hero);
  // The first call adopts the wanted shape without any delay.
  if (chosen_ < 0) chosen_ = seen_ = wanted;
  seconds_ += deltaTime;
  if (wanted != seen_) {
    // Decide measures the change against the old `seen_`, so that is updated afterwards.
    Decide(wanted, hero.transform()->position());
    seen_ = wanted;
  }
  while (!intents_.empty() && intents_.front().at <= seconds_) {
    chosen_ = intents_.front().height;
    intents_.erase(intents_.begin());
  }
  return chosen_;
}

void SkillPolicy::Decide(float wanted, const glm::vec3& place) {
  const double seen = seconds_ + profile_.reactionSeconds;
  if (std::abs(wanted - seen_) < kShapeChange) {
    // A correction refines the shape the player is heading for, when it comes.
    if (!intents_.empty()) {
      // The last intent is the right shape even after a slip, so the wrong one before it stays.
      intents_.back().height = wanted;
      return;
    }
    return Schedule(seen, wanted);
  }
  const float roll = Roll(place);
  // With rates 0.1 and 0.2, a roll of 0.05 goes wrong, 0.25 comes late and 0.6 does neither.
  if (roll < profile_.wrongRate) {
    // The opposite of the shape asked for: tall for wide, wide for tall.
    const auto& bound = Oro::Config::Gameplay().scaleBound;
    // Mirrored around 1: 1.4 becomes 0.6. It is queued first, as Schedule drops later intents.
    Schedule(seen, std::clamp(2 - wanted, bound.x, bound.y));
    Schedule(seen + profile_.wrongSeconds, wanted);
  } else if (roll < profile_.wrongRate + profile_.lateRate) {
    Schedule(seen + profile_.lateSeconds, wanted);
  } else {
    Schedule(seen, wanted);
  }
}

float SkillPolicy::Roll(const glm::vec3& place) const {
  // Floor keeps cells even across zero: -0.5 falls in cell -1, not 0.
  const glm::ivec2 cell(glm::floor(glm::vec2(place.x, place.z) / kSlipCell));
  std::seed_seq sequence{seed_, static_cast<std::uint32_t>(cell.x),
                         static_cast<std::uint32_t>(cell.y)};
  // A fresh generator each time, so earlier rolls have no effect.
  std::mt19937 random(sequence);
  return std::uniform_real_distribution<float>(0, 1)(random);
}

// A new intent replaces those meant for the same moment or later.
void SkillPolicy::Schedule(double at, float height) {
  // Keeps the queue in time order, which Target relies on.
  std::erase_if(intents_, [at](const Intent& intent) { return intent.at >= at; });
  intents_.push_back({at, height});
}
