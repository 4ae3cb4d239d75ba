/*
 * Carries out the physics world's public calls on the records kept in Impl, converting between GLM
 * and Bullet values on the way. Bodies, colliders and joints draw their ids from one counter, and
 * an id that names nothing makes a call do nothing or return a neutral value. step() flushes
 * pending changes, simulates once, then turns the touches it finds into events. Contacts cut short
 * by destroying or disabling something do not wait for the next step: those calls return the exit
 * events themselves, with user pointers filled in while the colliders still exist.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Positions may differ by 1e-5 per axis. The absolute value is needed because q and -q are the
// same rotation; the dot product is the cosine of half the angle between them, so the limit lets
// through about 0.16 degrees.
bool samePose(const PhysicsPose& a, const PhysicsPose& b) {
  return glm::all(glm::epsilonEqual(a.position, b.position, 1e-5f)) &&
         std::fabs(glm::dot(a.rotation, b.rotation)) > 1.0f - 1e-6f;
}

// Bad poses from content or gameplay must not reach Bullet, where NaNs spread to every body.
PhysicsPose sane(const PhysicsPose& p) {
  PhysicsPose out = p;
  // One bad component resets the whole position to the origin.
  if (!finite(out.position)) out.position = glm::vec3(0.0f);
  const float len = glm::length(out.rotation);
  // Any usable length is scaled to 1, as Bullet expects unit quaternions; an all-zero or NaN
  // rotation becomes the identity instead of being divided by its length.
  out.rotation = std::isfinite(len) && len > 1e-6f ? out.rotation / len : glm::quat(1, 0, 0, 0);
  return out;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, because the unique_ptr must be able to delete it.
PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() { return &impl_->world; }
void PhysicsWorld::flush() { impl_->flush(); }
std::size_t PhysicsWorld::staticTriangleCount() const { return impl_->statics.triangleCount(); }
std::size_t PhysicsWorld::staticRebuildCount() const { return impl_->staticRebuilds; }
const LayerCollisionMatrix& PhysicsWorld::layerMatrix() const { return impl_->layers; }

void PhysicsWorld::setGravity(const glm::vec3& g) {
  if (!finite(g)) return;
  impl_->world.setGravity(bt::vec(g));
  for (auto& [id, b] : impl_->bodies) {
    if (!b->desc.useGravity || !b->inWorld) continue;
    // Bullet's world setter hands new gravity only to bodies that are awake. This loop reaches the
    // sleeping ones too, and waking them lets them respond to it.
    b->rb->setGravity(bt::vec(g));
    b->rb->activate();
  }
}

glm::vec3 PhysicsWorld::gravity() const { return bt::vec(impl_->world.getGravity()); }

void PhysicsWorld::setSolverIterations(int iterations) {
  // Zero and negative counts become 1, so the solver makes at least one pass.
  impl_->world.getSolverInfo().m_numIterations = std::clamp(iterations, 1, 255);
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  Impl& I = *impl_;
  // Re-pairing walks every object, so a rule that already stands is left alone: ignoring an
  // ignored pair compares false with false and returns.
  if (I.layers.collides(a, b) == !ignore) return;
  I.layers.ignore(a, b, ignore);
  // Re-pair the objects of both layers under the new rule.
  btCollisionObjectArray& objects = I.world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    auto* owner = static_cast<const PhysicsOwner*>(objects[i]->getUserPointer());
    // Bullet consults its pair filter when two boxes begin to overlap, so existing pairs would
    // keep the old answer until refreshed. Objects without a broadphase handle have no pairs to
    // renew.
    if (owner && (owner->layer == a || owner->layer == b) && objects[i]->getBroadphaseHandle())
      I.world.refreshBroadphaseProxy(objects[i]);
  }
}

void PhysicsWorld::step(float dt, std::vector<ContactEvent>& events) {
  Impl& I = *impl_;
  // Written as !(dt > 0) so that NaN, which fails every ordered comparison, is refused together
  // with zero and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  I.flush();
  I.syncAttachedTriggers();
  // Taken before the solver changes them: a body landing at 5 units per second may be at rest
  // after the step, yet contact events report the speed from before it. Bodies outside the world
  // count as still.
  for (auto& [id, b] : I.bodies) b->preStepVelocity = b->inWorld ? bt::vec(b->rb->getLinearVelocity()) : glm::vec3(0);
  // With zero substeps Bullet advances once by exactly dt and neither saves up leftover time nor
  // interpolates, so the caller has to supply evenly sized steps.
  I.world.stepSimulation(dt, 0, dt);
  // Repeated because the bodies have moved since the first sync, and touches are collected next.
  I.syncAttachedTriggers();
  I.collectTouches();
  // The caller's list may already hold events, so only those appended from here on get their user
  // pointers.
  const std::size_t first = events.size();
  I.tracker.update(I.touches, events);
  for (std::size_t i = first; i < events.size(); ++i) {
    events[i].userA = colliderUser(events[i].a);
    events[i].userB = colliderUser(events[i].b);
  }
}

// --- bodies -------------------------------------------------------------------------------

PhysicsId PhysicsWorld::createBody(const BodyDesc& desc, const PhysicsPose& pose) {
  Impl& I = *impl_;
  auto b = std::make_unique<BodyRec>();
  b->id = I.nextId++;
  b->desc = desc;
  b->kind = OwnerKind::Body;
  b->layer = desc.layer;
  b->rig = desc.rig;
  b->body = b->id;
  // The mass, empty shape and inertia are starting values for the constructor. The body is not
  // added to the Bullet world here, and colliders join it later.
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &I.emptyShape, btVector3(1, 1, 1));
  // With a null motion state, Bullet takes the starting pose from this field.
  info.m_startWorldTransform = bt::transform(sane(pose));
  b->rb = std::make_unique<btRigidBody>(info);
  // Bullet stores a void pointer that is read back as PhysicsOwner, so it must be converted to
  // that base first; the address of the full record need not be the same.
  b->rb->setUserPointer(static_cast<PhysicsOwner*>(b.get()));
  const PhysicsId id = b->id;
  I.bodies.emplace(id, std::move(b));
  return id;
}

// Removes a body but keeps its colliders, which are placed again without a body. Joints go first
// because their constraints refer to the btRigidBody, and the record is erased last, since
// unplace() still gets colliders that name this body.
std::vector<ContactEvent> PhysicsWorld::destroyBody(PhysicsId id) {
  Impl& I = *impl_;
  std::vector<ContactEvent> ended;
  BodyRec* b = I.body(id);
  if (!b) return ended;
  I.destroyJointsOf(*b);
  if (b->inWorld) I.world.removeRigidBody(b->rb.get());
  b->inWorld = false;
  // Copied because the body's own list is emptied before the loop runs.
  std::vector<PhysicsId> colliders = b->colliders;
  b->colliders.clear();
  b->children.clear();
  for (PhysicsId cid : colliders) {
    ColliderRec* c = I.collider(cid);
    if (!c) continue;
    if (c->place == Placement::Child) c->place = Placement::None;  // the compound goes with the body
    I.unplace(*c, ended);
    c->body = kNoPhysicsId;
    // The stored local pose was relative to the body that is going away.
    c->localValid = false;
    c->mergeable = false;
    I.place(*c);
  }
  I.bodies.erase(id);
  for (ContactEvent& e : ended) {
    e.userA = colliderUser(e.a);
    e.userB = colliderUser(e.b);
  }
  return ended;
}

bool PhysicsWorld::hasBody(PhysicsId id) const { return impl_->body(id) != nullptr; }

void PhysicsWorld::setBodyType(PhysicsId id, BodyType type) {
  BodyRec* b = impl_->body(id);
  if (!b || b->desc.type == type) return;
  b->desc.type = type;
  // Shapes differ (meshes are hulls on dynamic bodies) and so does pairing: rebuild them all.
  for (PhysicsId cid : b->colliders)
    if (ColliderRec* c = impl_->collider(cid); c && c->place == Placement::Child)
      c->shape = shapes::build(c->desc.shape, type == BodyType::Dynamic);
  impl_->refreshAttached(*b);
  impl_->rebuildBody(*b);
}

void PhysicsWorld::setMass(PhysicsId id, float mass) {
  BodyRec* b = impl_->body(id);
  if (!b) return;
  // Kept in desc even while the body is out of the world, when there is nothing to apply it to.
  b->desc.mass = mass;
  if (b->inWorld) impl_->applyMassProps(*b);
}

void PhysicsWorld::setUseGravity(PhysicsId id, bool on) {
  BodyRec* b = impl_->body(id);
  if (!b || b->desc.useGravity == on) return;
  b->desc.useGravity = on;
  if (!b->inWorld) return;
  impl_->applyMassProps(*b);
  // Comes after the mass properties because Bullet multiplies gravity by the current mass and
  // stores the resulting force. Switching off needs an explicit zero, or the stored force would go
  // on acting.
  b->rb->setGravity(on ? impl_->world.getGravity() : btVector3(0, 0, 0));
  b->rb->activate();
}

void PhysicsWorld::setDrag(PhysicsId id, float drag, float angularDrag) {
  BodyRec* b = impl_->body(id);
  if (!b) return;
  b->desc.drag = drag;
  b->desc.angularDrag = angularDrag;
  if (b->inWorld) impl_->applyMassProps(*b);
}

PhysicsPose PhysicsWorld::bodyPose(PhysicsId id) const {
  BodyRec* b = impl_->body(id);
  return b ? bt::pose(b->rb->getWorldTransform()) : PhysicsPose{};
}

void PhysicsWorld::setBodyPose(PhysicsId id, const PhysicsPose& pose) {
  BodyRec* b = impl_->liveBody(id);
  if (!b) return;
  const btTransform t = bt::transform(sane(pose));
  b->rb->setWorldTransform(t);
  // A dynamic body is teleported, so its interpolation pose must jump as well. A kinematic body
  // keeps the old one, from which Bullet derives its velocity: 0.1 units moved in a 0.02 second
  // step reads as 5 units per second.
  if (b->desc.type == BodyType::Dynamic) {
    b->rb->setInterpolationWorldTransform(t);
    b->rb->activate(true);
  }
  // Refreshes the broadphase box, so a query made before the next step finds the body at its new
  // place.
  if (b->inWorld) impl_->world.updateSingleAabb(b->rb.get());
}

glm::vec3 PhysicsWorld::velocity(PhysicsId id) const {
  BodyRec* b = impl_->body(id);
  return b ? bt::vec(b->rb->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setVelocity(PhysicsId id, const glm::vec3& v) {
  BodyRec* b = impl_->liveBody(id);
  if (!b || b->desc.type != BodyType::Dynamic || !finite(v)) return;
  b->rb->setLinearVelocity(bt::vec(v));
  b->rb->activate();
}

glm::vec3 PhysicsWorld::angularVelocity(PhysicsId id) const {
  BodyRec* b = impl_->body(id);
  return b ? bt::vec(b->rb->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(PhysicsId id, const glm::vec3& w) {
  BodyRec* b = impl_->liveBody(id);
  if (!b || b->desc.type != BodyType::Dynamic || !finite(w)) return;
  b->rb->setAngularVelocity(bt::vec(w));
  b->rb->activate();
}

void PhysicsWorld::addForce(PhysicsId id, const glm::vec3& force, ForceMode mode) {
  BodyRec* b = impl_->liveBody(id);
  if (!b || b->desc.type != BodyType::Dynamic || !finite(force)) return;
  btRigidBody& rb = *b->rb;
  const btVector3 f = bt::vec(force);
  // Bullet keeps the inverse mass: 0.5 gives a mass of 2, so an acceleration of 3 becomes a force
  // of 6. An inverse of zero means immovable and yields zero here, avoiding the division.
  const btScalar mass = rb.getInvMass() > 0 ? 1 / rb.getInvMass() : 0;
  // Force and Acceleration build up and are integrated over the next step, while Impulse and
  // VelocityChange alter the velocity at once. Acceleration and VelocityChange have the same
  // effect whatever the mass.
  switch (mode) {
    case ForceMode::Force: rb.applyCentralForce(f); break;
    case ForceMode::Acceleration: rb.applyCentralForce(f * mass); break;
    case ForceMode::Impulse: rb.applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: rb.setLinearVelocity(rb.getLinearVelocity() + f); break;
  }
  rb.activate();
}

void PhysicsWorld::addTorque(PhysicsId id, const glm::vec3& torque, ForceMode mode) {
  BodyRec* b = impl_->liveBody(id);
  if (!b || b->desc.type != BodyType::Dynamic || !finite(torque)) return;
  btRigidBody& rb = *b->rb;
  const btVector3 t = bt::vec(torque);
  switch (mode) {
    case ForceMode::Force: rb.applyTorque(t); break;
    case ForceMode::Acceleration: {
      // Inertia in world space times the wanted angular acceleration.
      const btMatrix3x3& basis = rb.getWorldTransform().getBasis();
      // Local inertia is given per body axis, so the vector is turned into body space (the
      // transpose undoes a rotation), scaled per axis and turned back. For inertia (1, 2, 3) and a
      // body turned 90 degrees about z, world y is body x, so an acceleration of 1 about world y
      // needs a torque of 1, not 2.
      const btVector3 local = basis.transpose() * t;
      rb.applyTorque(basis * (local * rb.getLocalInertia()));
      break;
    }
    case ForceMode::Impulse: rb.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: rb.setAngularVelocity(rb.getAngularVelocity() + t); break;
  }
  rb.activate();
}

void PhysicsWorld::addForceAtPosition(PhysicsId id, const glm::vec3& force, const glm::vec3& point, ForceMode mode) {
  BodyRec* b = impl_->liveBody(id);
  if (!b || b->desc.type != BodyType::Dynamic || !finite(force) || !finite(point)) return;
  btRigidBody& rb = *b->rb;
  const btVector3 f = bt::vec(force);
  // The lever arm from the centre of mass, in world axes; a push through the centre gives no spin.
  const btVector3 rel = bt::vec(point) - rb.getCenterOfMassPosition();
  const btScalar mass = rb.getInvMass() > 0 ? 1 / rb.getInvMass() : 0;
  switch (mode) {
    case ForceMode::Force: rb.applyForce(f, rel); break;
    case ForceMode::Acceleration: rb.applyForce(f * mass, rel); break;
    case ForceMode::Impulse: rb.applyImpulse(f, rel); break;
    // Goes through an impulse, unlike addForce(), because an off-centre push must change the spin
    // too. Multiplying by the mass makes the linear change equal to `force`.
    case ForceMode::VelocityChange: rb.applyImpulse(f * mass, rel); break;
  }
  rb.activate();
}

void PhysicsWorld::addExplosionForce(PhysicsId id, float force, const glm::vec3& centre, float radius,
                                     float upwardsModifier, ForceMode mode) {
  BodyRec* b = impl_->liveBody(id);
  if (!b || b->desc.type != BodyType::Dynamic || !std::isfinite(force) || !finite(centre)) return;
  const glm::vec3 at = bt::vec(b->rb->getCenterOfMassPosition());
  const float distance = glm::length(at - centre);
  if (radius > 0 && distance > radius) return;
  // Strength falls linearly to zero at the edge: with radius 10 and distance 4, a force of 100
  // acts as 60. A radius of zero or less means no limit and no falloff.
  const float scale = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // The modifier lowers the centre for the direction only, not for the falloff. A body at (3, 0,
  // 0) with the blast at the origin and a modifier of 4 is pushed along (0.6, 0.8, 0).
  glm::vec3 dir = at - (centre - glm::vec3(0.0f, std::isfinite(upwardsModifier) ? upwardsModifier : 0.0f, 0.0f));
  const float len = glm::length(dir);
  // A body right at the lowered centre has no direction to be pushed in, so it goes straight up.
  dir = len > 1e-6f ? dir / len : glm::vec3(0.0f, 1.0f, 0.0f);
  addForce(id, dir * (force * scale), mode);
}

bool PhysicsWorld::isSleeping(PhysicsId id) const {
  BodyRec* b = impl_->body(id);
  return b && b->inWorld && b->rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::sleep(PhysicsId id) {
  BodyRec* b = impl_->liveBody(id);
  if (!b || b->desc.type != BodyType::Dynamic) return;
  // Cleared so that the body does not resume its old motion when something wakes it.
  b->rb->setLinearVelocity(btVector3(0, 0, 0));
  b->rb->setAngularVelocity(btVector3(0, 0, 0));
  b->rb->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::wakeUp(PhysicsId id) {
  if (BodyRec* b = impl_->body(id)) b->rb->activate(true);
}

void* PhysicsWorld::bodyUser(PhysicsId id) const {
  BodyRec* b = impl_->body(id);
  return b ? b->desc.user : nullptr;
}

// --- colliders ----------------------------------------------------------------------------

PhysicsId PhysicsWorld::createCollider(const ColliderDesc& desc, const PhysicsPose& objectPose, PhysicsId body) {
  Impl& I = *impl_;
  auto c = std::make_unique<ColliderRec>();
  c->id = I.nextId++;
  c->desc = desc;
  c->pose = sane(objectPose);
  // An unknown body id is stored as none, so the collider is placed as one without a body.
  c->body = I.body(body) ? body : kNoPhysicsId;
  // Stays valid after the move below, because the map takes over the pointer and the record itself
  // does not move.
  ColliderRec& ref = *c;
  I.colliders.emplace(c->id, std::move(c));
  if (BodyRec* b = I.body(ref.body)) b->colliders.push_back(ref.id);
  I.place(ref);
  return ref.id;
}

std::vector<ContactEvent> PhysicsWorld::destroyCollider(PhysicsId id) {
  Impl& I = *impl_;
  std::vector<ContactEvent> ended;
  ColliderRec* c = I.collider(id);
  if (!c) return ended;
  BodyRec* b = I.body(c->body);
  if (b) std::erase(b->colliders, id);
  I.unplace(*c, ended);
  // Must run before the erase: colliderUser() returns null for an id that is no longer in the map.
  for (ContactEvent& e : ended) {
    e.userA = colliderUser(e.a);
    e.userB = colliderUser(e.b);
  }
  I.colliders.erase(id);
  return ended;
}

std::vector<ContactEvent> PhysicsWorld::setColliderEnabled(PhysicsId id, bool enabled) {
  std::vector<ContactEvent> ended;
  ColliderRec* c = impl_->collider(id);
  if (!c || c->enabled == enabled) return ended;
  // The record, its pose and its entry in the body's list survive disabling, and setColliderPose()
  // goes on updating the pose, so enabling places the collider where its object is by then.
  c->enabled = enabled;
  if (enabled) {
    impl_->place(*c);
  } else {
    impl_->unplace(*c, ended);
    for (ContactEvent& e : ended) {
      e.userA = colliderUser(e.a);
      e.userB = colliderUser(e.b);
    }
  }
  return ended;
}

void PhysicsWorld::setColliderDesc(PhysicsId id, const ColliderDesc& desc) {
  ColliderRec* c = impl_->collider(id);
  if (!c || c->character) return;
  std::vector<ContactEvent> ended;  // the pair resumes (or not) at the next step
  impl_->unplace(*c, ended);
  c->desc = desc;
  impl_->place(*c);
}

void PhysicsWorld::setColliderPose(PhysicsId id, const PhysicsPose& objectPose) {
  Impl& I = *impl_;
  ColliderRec* c = I.collider(id);
  if (!c || c->character) return;
  const PhysicsPose pose = sane(objectPose);
  // An unchanged object pose is not enough to stop here: after a change of body localToBody is
  // invalid and has to be worked out again from the same pose.
  if (samePose(pose, c->pose) && c->localValid) return;
  c->pose = pose;
  const btTransform shapeAt = bt::transform(shapes::shapePose(c->desc.shape, pose));
  BodyRec* b = I.body(c->body);
  switch (c->place) {
    case Placement::Merged:
      // A merged collider is part of the shared statics, so moving it just marks them; several
      // moves in a row set the same flag.
      I.staticsDirty = true;
      break;
    case Placement::Standalone:
      // Puts the shape in the body's frame: with an unrotated body at (10, 0, 0) and the shape at
      // (12, 0, 0), the local position is (2, 0, 0).
      if (b) c->localToBody = bt::pose(b->rb->getWorldTransform().inverse() * shapeAt);
      c->localValid = b != nullptr;
      c->object->setWorldTransform(shapeAt);
      I.world.updateSingleAabb(c->object.get());
      break;
    case Placement::Child: {
      // A dirty body's compound awaits rebuilding, so the child is not touched now and its local
      // pose is marked as unknown.
      if (!b || b->dirty) {
        c->localValid = false;
        break;
      }
      const PhysicsPose local = bt::pose(b->rb->getWorldTransform().inverse() * shapeAt);
      c->localValid = true;
      // A collider that moved along with its body keeps the same local pose, so the compound is
      // left alone.
      if (samePose(local, c->localToBody)) break;
      c->localToBody = local;
      // The final argument makes the compound recompute its local bounds, which the moved child
      // may have outgrown.
      b->compound->updateChildTransform(c->childIndex, bt::transform(local), true);
      break;
    }
    default:
      break;
  }
}

void PhysicsWorld::setColliderBody(PhysicsId id, PhysicsId body) {
  Impl& I = *impl_;
  ColliderRec* c = I.collider(id);
  if (!c || c->character) return;
  // Done before the comparison, so an unknown body id given to a collider without a body counts as
  // no change.
  if (!I.body(body)) body = kNoPhysicsId;
  if (c->body == body) return;
  std::vector<ContactEvent> ended;
  if (BodyRec* old = I.body(c->body)) {
    std::erase(old->colliders, id);
    c->mergeable = false;
  }
  // Has to run while c->body still names the old body, since the collider may be a child of that
  // body's compound.
  I.unplace(*c, ended);
  c->body = body;
  c->localValid = false;
  if (BodyRec* b = I.body(body)) b->colliders.push_back(id);
  I.place(*c);
}

bool PhysicsWorld::hasCollider(PhysicsId id) const { return impl_->collider(id) != nullptr; }

PhysicsId PhysicsWorld::colliderBody(PhysicsId id) const {
  ColliderRec* c = impl_->collider(id);
  return c ? c->body : kNoPhysicsId;
}

void* PhysicsWorld::colliderUser(PhysicsId id) const {
  ColliderRec* c = impl_->collider(id);
  return c ? (c->character ? c->character->desc.user : c->desc.user) : nullptr;
}

void PhysicsWorld::colliderBounds(PhysicsId id, glm::vec3& min, glm::vec3& max) const {
  ColliderRec* c = impl_->collider(id);
  min = max = glm::vec3(0.0f);
  if (!c) return;
  if (c->character) {
    const CharacterDesc& d = c->character->desc;
    const glm::vec3 centre = c->character->position + d.center;
    // A capsule lower than its own diameter is a sphere: height 0.6 with radius 0.5 gives a half
    // height of 0.5, not 0.3.
    const glm::vec3 half(d.radius, std::max(d.height * 0.5f, d.radius), d.radius);
    min = centre - half;
    max = centre + half;
    return;
  }
  BodyRec* b = impl_->body(c->body);
  if (b && !b->dirty && c->place != Placement::None && c->shape.shape) {
    // Riding on a body: the body knows where it is better than the last pushed pose.
    btVector3 lo, hi;
    c->shape.shape->getAabb(b->rb->getWorldTransform() * bt::transform(c->localToBody), lo, hi);
    min = bt::vec(lo);
    max = bt::vec(hi);
    return;
  }
  // Otherwise the last pushed pose decides, as for colliders that have no body, are not placed, or
  // whose body awaits a rebuild.
  shapes::bounds(c->desc.shape, c->pose, min, max);
}

// --- joints -------------------------------------------------------------------------------

namespace {

// A frame at `anchor` whose x axis is `axis` (Bullet's hinge and twist axis), in body space.
btTransform jointFrame(const btRigidBody* rb, const glm::vec3& anchor, const glm::vec3& axis) {
  // An axis too short to normalize falls back to x instead of producing NaNs.
  glm::vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
  const glm::quat q = glm::rotation(glm::vec3(1, 0, 0), x);
  const btTransform world(bt::quat(q), bt::vec(anchor));
  // For an unrotated body at (0, 2, 0) and an anchor at (0, 3, 0), the frame's origin becomes (0,
  // 1, 0). Using each body's present pose makes that pose the joint's rest position.
  return rb ? rb->getWorldTransform().inverse() * world : world;
}

}  // namespace

PhysicsId PhysicsWorld::createHinge(const HingeDesc& d) {
  Impl& I = *impl_;
  // Pending changes are settled first, as the constraint is built on the bodies' Bullet objects.
  I.flush();
  BodyRec* a = I.body(d.bodyA);
  BodyRec* b = I.body(d.bodyB);
  // Body A is required and a body cannot be joined to itself. An unknown body B is accepted and
  // means the world.
  if (!a || a == b || !finite(d.anchor) || !finite(d.axis)) return kNoPhysicsId;
  std::unique_ptr<btHingeConstraint> hinge;
  const btTransform fa = jointFrame(a->rb.get(), d.anchor, d.axis);
  if (b) {
    hinge = std::make_unique<btHingeConstraint>(*a->rb, *b->rb, fa, jointFrame(b->rb.get(), d.anchor, d.axis));
  } else {
    hinge = std::make_unique<btHingeConstraint>(*a->rb, fa);
  }
  if (d.useLimits) {
    // Swapped ends are put in order, so 30 and -30 become -30 to 30; Bullet treats a low limit
    // above the high one as a free hinge.
    float lo = std::min(d.minAngle, d.maxAngle), hi = std::max(d.minAngle, d.maxAngle);
    hinge->setLimit(glm::radians(std::clamp(lo, -180.0f, 180.0f)), glm::radians(std::clamp(hi, -180.0f, 180.0f)), 0.9f,
                    0.3f, 1.0f);
  }
  const PhysicsId id = I.nextId++;
  // Passing true turns off collisions between the two joined bodies, which often overlap at the
  // joint and would push each other apart.
  I.world.addConstraint(hinge.get(), true);
  // The map owns the constraint while Bullet holds a bare pointer, so it must leave the world
  // before this entry is erased. Each body also lists the id, which lets its joints be found when
  // it is destroyed.
  I.joints[id] = {std::move(hinge), d.bodyA, b ? d.bodyB : kNoPhysicsId};
  a->joints.push_back(id);
  if (b) b->joints.push_back(id);
  return id;
}

PhysicsId PhysicsWorld::createConeTwist(const ConeTwistDesc& d) {
  Impl& I = *impl_;
  I.flush();
  BodyRec* a = I.body(d.bodyA);
  BodyRec* b = I.body(d.bodyB);
  if (!a || a == b || !finite(d.anchor) || !finite(d.twistAxis)) return kNoPhysicsId;
  std::unique_ptr<btConeTwistConstraint> cone;
  const btTransform fa = jointFrame(a->rb.get(), d.anchor, d.twistAxis);
  if (b) {
    cone = std::make_unique<btConeTwistConstraint>(*a->rb, *b->rb, fa, jointFrame(b->rb.get(), d.anchor, d.twistAxis));
  } else {
    cone = std::make_unique<btConeTwistConstraint>(*a->rb, fa);
  }
  // Spans are half angles from the rest pose. Negative, NaN and infinite values become 0, which
  // allows no swing or twist, and 200 is cut to 180.
  auto span = [](float deg) { return glm::radians(std::clamp(std::isfinite(deg) ? deg : 0.0f, 0.0f, 180.0f)); };
  cone->setLimit(span(d.swing1), span(d.swing2), span(d.twist), 0.9f, 0.3f, 1.0f);
  cone->setDamping(0.05f);
  const PhysicsId id = I.nextId++;
  I.world.addConstraint(cone.get(), true);
  I.joints[id] = {std::move(cone), d.bodyA, b ? d.bodyB : kNoPhysicsId};
  a->joints.push_back(id);
  if (b) b->joints.push_back(id);
  return id;
}

void PhysicsWorld::destroyJoint(PhysicsId id) {
  Impl& I = *impl_;
  auto it = I.joints.find(id);
  if (it == I.joints.end()) return;
  // Taken out of the world before the erase below frees it.
  I.world.removeConstraint(it->second.constraint.get());
  // For a joint to the world the second id is kNoPhysicsId, for which the lookup finds no body.
  for (PhysicsId body : {it->second.a, it->second.b}) {
    if (BodyRec* b = I.body(body)) {
      std::erase(b->joints, id);
      // A sleeping body held up by the joint would otherwise stay hanging in the air.
      b->rb->activate();
    }
  }
  I.joints.erase(it);
}

bool PhysicsWorld::hasJoint(PhysicsId id) const { return impl_->joints.count(id) != 0; }

}  // namespace engine
