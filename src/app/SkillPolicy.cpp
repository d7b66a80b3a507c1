#include "app/SkillPolicy.h"

#include <algorithm>
#include <cmath>

#include "config/OroConfig.h"
#include "world/Hero.h"

SkillPolicy::SkillPolicy(const SkillProfile& profile, std::uint32_t seed)
    : profile_(profile), random_(seed) {
  intents_.reserve(8);
}

float SkillPolicy::Target(const Hero& hero, float deltaTime) {
  const float wanted = fit_.Target(hero);
  if (chosen_ < 0) chosen_ = seen_ = wanted;
  seconds_ += deltaTime;
  if (wanted != seen_) {
    const auto& bound = Oro::Config::Gameplay().scaleBound;
    Decide(wanted, bound.x, bound.y);
    seen_ = wanted;
  }
  while (!intents_.empty() && intents_.front().at <= seconds_) {
    chosen_ = intents_.front().height;
    intents_.erase(intents_.begin());
  }
  return chosen_;
}

void SkillPolicy::Decide(float wanted, float bottom, float top) {
  const double seen = seconds_ + profile_.reactionSeconds;
  if (std::abs(wanted - seen_) < kShapeChange) return Schedule(seen, wanted);
  const float roll = std::uniform_real_distribution<float>(0, 1)(random_);
  if (roll < profile_.wrongRate) {
    // The opposite of the shape asked for: tall for wide, wide for tall.
    Schedule(seen, std::clamp(2 - wanted, bottom, top));
    Schedule(seen + profile_.wrongSeconds, wanted);
  } else if (roll < profile_.wrongRate + profile_.lateRate) {
    Schedule(seen + profile_.lateSeconds, wanted);
  } else {
    Schedule(seen, wanted);
  }
}

// A new intent replaces those meant for the same moment or later.
void SkillPolicy::Schedule(double at, float height) {
  std::erase_if(intents_, [at](const Intent& intent) { return intent.at >= at; });
  intents_.push_back({at, height});
}
