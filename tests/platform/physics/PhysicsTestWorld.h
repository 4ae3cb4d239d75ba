/*
 * Builds collider descriptions, poses and bodies in one call each and advances a world by a fixed
 * step. The shape functions only fill in a ColliderDesc and touch no world; addBody and steps act
 * on the one they are given. Sharing one step length lets tests work out times and speeds from a
 * step count.
 */
#pragma once
// Small builders for physics tests that drive PhysicsWorld directly.
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace engine::test {

// Seconds per step, so 50 steps make one second.
inline constexpr float kStep = 0.02f;

inline ColliderDesc box(glm::vec3 size, int layer = 0, bool trigger = false) {
  ColliderDesc d;
  d.shape.kind = ShapeKind::Box;
  d.shape.size = size;
  d.layer = layer;
  d.isTrigger = trigger;
  return d;
}

inline ColliderDesc sphere(float radius, int layer = 0, bool trigger = false) {
  ColliderDesc d;
  d.shape.kind = ShapeKind::Sphere;
  d.shape.radius = radius;
  d.layer = layer;
  d.isTrigger = trigger;
  return d;
}

// Direction picks the capsule's long axis; 0 lays it along x.
inline ColliderDesc capsule(float radius, float height, int direction, int layer = 0) {
  ColliderDesc d;
  d.shape.kind = ShapeKind::Capsule;
  d.shape.radius = radius;
  d.shape.height = height;
  d.shape.direction = direction;
  d.layer = layer;
  return d;
}

// glm::quat takes w first, so the default is no rotation.
inline PhysicsPose at(glm::vec3 p, glm::quat q = glm::quat(1, 0, 0, 0)) { return {p, q}; }

/// A dynamic or kinematic body with one collider; returns the body id and sets `collider`.
inline PhysicsId addBody(PhysicsWorld& w, const ColliderDesc& c, glm::vec3 p, PhysicsId* collider = nullptr,
                         BodyType type = BodyType::Dynamic, float mass = 1.0f) {
  BodyDesc bd;
  bd.type = type;
  bd.mass = mass;
  bd.layer = c.layer;
  PhysicsId body = w.createBody(bd, at(p));
  // The collider's pose is given in world space even when it belongs to a body; passing the body's
  // own position puts it at the centre.
  PhysicsId col = w.createCollider(c, at(p), body);
  if (collider) *collider = col;
  return body;
}

// Events of all n steps collect in the caller's vector in order, and the caller clears it when
// needed. Without a vector they go to a local one and are dropped.
inline void steps(PhysicsWorld& w, int n, std::vector<ContactEvent>* events = nullptr) {
  std::vector<ContactEvent> scratch;
  for (int i = 0; i < n; ++i) w.step(kStep, events ? *events : scratch);
}

}  // namespace engine::test
