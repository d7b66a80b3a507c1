/*
 * Decides whether an advert place is on at its current use.
 */
#include "config/AdPlace.h"

#include "services/Ad.h"

namespace Infrastructure {

bool AdPlace::IsActive() const {
  // The empty test also keeps the modulo below from dividing by zero.
  if (!Ad::VerifyAdPlace(*this) || active.empty()) return false;
  // With the pattern {1, 0}, counter 2 reads entry 0 and is on, counter 3 reads entry 1 and is
  // off.
  return active[static_cast<size_t>(Index) % active.size()] > 0;
}

}  // namespace Infrastructure
