#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// The broad phase's candidates along a cast from `from` to `to`, set up as Bullet's own ray test
// and sweep set them up: each object the callback wants is handed to `cast.Against`, until a hit
// at the very start ends the search.
template <class Cast, class Callback>
class CastCandidates : public btBroadphaseRayCallback {
 public:
  CastCandidates(const Cast& cast, const btVector3& from, const btVector3& to, Callback& callback)
      : cast_(cast), callback_(callback) {
    const btVector3 travel = to - from;
    const btVector3 direction = travel.fuzzyZero() ? btVector3(0, 0, 0) : travel.normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = direction.dot(travel);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (callback_.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (callback_.needsCollision(object->getBroadphaseHandle())) cast_.Against(*object, callback_);
    return true;
  }

 private:
  const Cast& cast_;
  Callback& callback_;
};

}  // namespace engine
