#pragma once
// One Bullet world: bodies, colliders (static ones merged into a BVH mesh per layer),
// character capsules, joints, queries and contact bookkeeping, on GLM types.
#include <memory>
#include <vector>

#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsTypes.h"

class btDiscreteDynamicsWorld;

namespace engine {

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- world -----------------------------------------------------------------------------
  /// Advances the simulation by one fixed step and appends the contact changes it caused.
  void step(float dt, std::vector<ContactEvent>& events);
  void setGravity(const glm::vec3& g);
  glm::vec3 gravity() const;
  /// Constraint solver iterations per step (ragdolls want more than plain stacks).
  void setSolverIterations(int iterations);
  /// Layers that collide; changes take effect on existing pairs at the next step.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  const LayerCollisionMatrix& layerMatrix() const;
  /// The Bullet world, for benchmarks that compare against the library's own calls.
  btDiscreteDynamicsWorld* bulletWorld();
  /// Builds anything pending (static mesh, body shapes) now instead of at the next step or query.
  void flush();
  /// Triangles in the merged static meshes, after the last flush.
  std::size_t staticTriangleCount() const;
  /// How often the merged static tree was built (it should be once per scene).
  std::size_t staticRebuildCount() const;

  // --- rigid bodies ------------------------------------------------------------------------
  /// Adds a body at `pose`; colliders join it with createCollider(..., body).
  PhysicsId createBody(const BodyDesc& desc, const PhysicsPose& pose);
  /// Removes the body, its joints and its colliders' contacts (returned as exits). Its
  /// colliders stay, as static colliders, until moved to another body or destroyed.
  std::vector<ContactEvent> destroyBody(PhysicsId body);
  bool hasBody(PhysicsId body) const;
  void setBodyType(PhysicsId body, BodyType type);
  void setMass(PhysicsId body, float mass);
  void setUseGravity(PhysicsId body, bool on);
  void setDrag(PhysicsId body, float drag, float angularDrag);
  PhysicsPose bodyPose(PhysicsId body) const;
  /// Teleports a dynamic body; a kinematic body moves there during the next step.
  void setBodyPose(PhysicsId body, const PhysicsPose& pose);
  glm::vec3 velocity(PhysicsId body) const;
  void setVelocity(PhysicsId body, const glm::vec3& v);
  glm::vec3 angularVelocity(PhysicsId body) const;  // radians per second
  void setAngularVelocity(PhysicsId body, const glm::vec3& w);
  /// Force in world space; Force and Acceleration act over the next step.
  void addForce(PhysicsId body, const glm::vec3& force, ForceMode mode);
  void addTorque(PhysicsId body, const glm::vec3& torque, ForceMode mode);
  void addForceAtPosition(PhysicsId body, const glm::vec3& force, const glm::vec3& point, ForceMode mode);
  /// Pushes the body away from `centre` with `force` falling off linearly to zero at `radius`
  /// (radius 0: no falloff); the centre is lowered by `upwardsModifier` to lift the push.
  void addExplosionForce(PhysicsId body, float force, const glm::vec3& centre, float radius,
                         float upwardsModifier, ForceMode mode);
  bool isSleeping(PhysicsId body) const;
  void sleep(PhysicsId body);
  void wakeUp(PhysicsId body);

  // --- colliders ---------------------------------------------------------------------------
  /// Adds a collider at its object's world pose, part of `body` (or static with none).
  PhysicsId createCollider(const ColliderDesc& desc, const PhysicsPose& objectPose, PhysicsId body = kNoPhysicsId);
  /// Removes the collider; its running contacts end and come back as exit events.
  std::vector<ContactEvent> destroyCollider(PhysicsId collider);
  /// Takes the collider out of (or back into) the simulation; disabling ends its contacts.
  std::vector<ContactEvent> setColliderEnabled(PhysicsId collider, bool enabled);
  /// Replaces shape, trigger flag and layer.
  void setColliderDesc(PhysicsId collider, const ColliderDesc& desc);
  /// Moves the collider's object; a static collider in the merged mesh rebuilds it lazily.
  void setColliderPose(PhysicsId collider, const PhysicsPose& objectPose);
  /// Moves the collider to another body (or none).
  void setColliderBody(PhysicsId collider, PhysicsId body);
  bool hasCollider(PhysicsId collider) const;
  PhysicsId colliderBody(PhysicsId collider) const;
  void* colliderUser(PhysicsId collider) const;
  void* bodyUser(PhysicsId body) const;
  /// World-space bounds of the collider.
  void colliderBounds(PhysicsId collider, glm::vec3& min, glm::vec3& max) const;

  // --- character capsules ------------------------------------------------------------------
  /// Adds a character capsule whose object stands at `position` (capsule at position + centre).
  PhysicsId createCharacter(const CharacterDesc& desc, const glm::vec3& position);
  void setCharacterDesc(PhysicsId character, const CharacterDesc& desc);
  /// Sweeps the capsule by `motion`, sliding along what it hits; returns CollisionFlags and
  /// appends one hit per collider touched. `dt` turns the distance moved into velocity.
  int moveCharacter(PhysicsId character, const glm::vec3& motion, float dt, std::vector<CharacterHit>* hits);
  glm::vec3 characterPosition(PhysicsId character) const;
  /// Teleports the character without sweeping.
  void setCharacterPosition(PhysicsId character, const glm::vec3& position);
  bool isGrounded(PhysicsId character) const;
  glm::vec3 characterVelocity(PhysicsId character) const;

  // --- joints ------------------------------------------------------------------------------
  PhysicsId createHinge(const HingeDesc& desc);
  PhysicsId createConeTwist(const ConeTwistDesc& desc);
  void destroyJoint(PhysicsId joint);
  bool hasJoint(PhysicsId joint) const;

  // --- queries -----------------------------------------------------------------------------
  /// Closest hit along the ray within maxDistance.
  bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
               PhysicsHit& hit);
  /// Every collider along the ray (its nearest hit), nearest first.
  std::vector<PhysicsHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     const QueryFilter& filter);
  /// Closest hit on the segment from a to b.
  bool linecast(const glm::vec3& a, const glm::vec3& b, const QueryFilter& filter, PhysicsHit& hit);
  /// Every collider touching the sphere, nearest first, ties by id.
  std::vector<PhysicsHit> overlapSphere(const glm::vec3& centre, float radius, const QueryFilter& filter);
  /// Closest hit of a sphere swept along direction.
  bool sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                  const QueryFilter& filter, PhysicsHit& hit);
  /// Closest hit of a capsule (end-sphere centres p1, p2) swept along direction.
  bool capsuleCast(const glm::vec3& p1, const glm::vec3& p2, float radius, const glm::vec3& direction,
                   float maxDistance, const QueryFilter& filter, PhysicsHit& hit);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
