/*
 * Converts vectors, rotations and poses between GLM and Bullet in both directions, with no change
 * of axes or scale.
 */
#pragma once
// Conversions between GLM and Bullet values (both right-handed component-wise, y up).
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsTypes.h"

namespace engine::bt {

inline btVector3 vec(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last while GLM's takes it first, so the order differs between the
// two overloads.
inline btQuaternion quat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat quat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform transform(const PhysicsPose& p) { return btTransform(quat(p.rotation), vec(p.position)); }
inline PhysicsPose pose(const btTransform& t) { return {vec(t.getOrigin()), quat(t.getRotation())}; }

}  // namespace engine::bt
