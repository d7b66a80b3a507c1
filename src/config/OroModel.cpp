/*
 * Guards gameplay tuning against values that would break a run. Each checked member outside its
 * limits returns to its current value, and its path is added to the list that the caller logs; the
 * other members keep their new values.
 */
#include "config/OroModel.h"

namespace Oro::Model {

namespace {

// Keeps `value` within [low, high], or puts back `current` and notes `name`.
template <class T>
void Keep(T& value, const T& current, T low, T high, const std::string& name,
          std::vector<std::string>& misfits) {
  // Written as a test for being inside, so that a NaN, which fails both comparisons, is put back
  // too.
  if (value >= low && value <= high) return;
  value = current;
  misfits.push_back(name);
}

// Each component is judged alone: for foodSpeed {200, 5} the x is put back, the 5 stays, and
// "/gameplay/foodSpeed/x" is noted.
void Keep(glm::vec2& value, const glm::vec2& current, float low, float high,
          const std::string& name, std::vector<std::string>& misfits) {
  Keep(value.x, current.x, low, high, name + "/x", misfits);
  Keep(value.y, current.y, low, high, name + "/y", misfits);
}

}  // namespace

// The limits apply to the new values; those in current are taken as they are.
void Gameplay::KeepInRange(const Gameplay& current, std::vector<std::string>& misfits,
                           const std::string& path) {
  Keep(moveSpeed, current.moveSpeed, 0.1f, 100.0f, path + "/moveSpeed", misfits);
  Keep(turnSpeed, current.turnSpeed, 0.1f, 100.0f, path + "/turnSpeed", misfits);
  Keep(scaleFactor, current.scaleFactor, 0.01f, 100.0f, path + "/scaleFactor", misfits);
  Keep(comboCount, current.comboCount, 1, 1000, path + "/comboCount", misfits);
  Keep(comboSpeedFactors, current.comboSpeedFactors, 0.05f, 10.0f, path + "/comboSpeedFactors",
       misfits);
  Keep(comboDuration, current.comboDuration, 0.0f, 600.0f, path + "/comboDuration", misfits);
  Keep(scaleBound, current.scaleBound, 0.05f, 10.0f, path + "/scaleBound", misfits);
  // Has to follow the check of each side, since both can be in range and still be reversed, as in
  // {1.5, 0.5}. It also catches a mixed pair: from {3, 20} with current {0.2, 1.8} the y returns
  // to 1.8, leaving 3 above it, so the whole pair is put back.
  if (scaleBound.x > scaleBound.y) {
    scaleBound = current.scaleBound;
    misfits.push_back(path + "/scaleBound");
  }
  Keep(illusionDistance, current.illusionDistance, 0.0f, 1000.0f, path + "/illusionDistance",
       misfits);
  Keep(foodSpeed, current.foodSpeed, 0.0f, 100.0f, path + "/foodSpeed", misfits);
  Keep(grabFoodSkillFactor, current.grabFoodSkillFactor, 0, 1000, path + "/grabFoodSkillFactor",
       misfits);
  Keep(loseFoodSkillFactor, current.loseFoodSkillFactor, 0, 1000, path + "/loseFoodSkillFactor",
       misfits);
}

}  // namespace Oro::Model
