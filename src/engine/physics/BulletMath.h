/*
 * Converts vectors, quaternions and poses between glm and Bullet, keeping axes and units as they
 * are.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Conversions between the engine's glm values and Bullet's.
namespace engine::bullet {

inline btVector3 ToBullet(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
  // By default glm's constructor takes w first, while Bullet's takes it last.
  return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::bullet
