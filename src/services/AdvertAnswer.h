#pragma once

#include <memory>
#include <optional>

#include "engine/core/Wait.h"
#include "services/Ad.h"

namespace Oro {

// The answer of an advert shown at a place, for a routine to await: `co_await answer.Done()`,
// then `answer.rewarded()`. It holds no reference to whoever awaits it.
class AdvertAnswer {
 public:
  static AdvertAnswer ShowRewarded(Infrastructure::Ad::Place& place);

  engine::Wait Done() const {
    return engine::Wait::Until([value = value_] { return value->has_value(); });
  }
  bool rewarded() const { return value_->value_or(false); }

 private:
  std::shared_ptr<std::optional<bool>> value_ = std::make_shared<std::optional<bool>>();
};

inline AdvertAnswer AdvertAnswer::ShowRewarded(Infrastructure::Ad::Place& place) {
  AdvertAnswer answer;
  Infrastructure::Ad::ShowRewarded(place, [value = answer.value_](bool ok) { *value = ok; });
  return answer;
}

}  // namespace Oro
