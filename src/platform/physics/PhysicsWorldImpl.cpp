/*
 * Keeps engine-side body, collider and joint records in step with the objects Bullet simulates.
 * Changes arrive through place and unplace, which route a collider to a merged static mesh, a
 * body's compound or an object of its own. The first two only mark work as dirty when placed, and
 * flush or liveBody does that work later. Each Bullet object carries a PhysicsOwner pointer, which
 * the pair filter reads to decide what may touch and resolve reads to turn a contact back into a
 * collider. After a step, collectTouches gathers those contacts using velocities saved before it.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace engine {
namespace {

// Contact points closer than this count as touching; Bullet keeps points a little apart.
constexpr float kTouchSlop = 0.01f;

// Expresses child in parent's frame: with no rotation, a parent at x = 5 and a child at x = 7 give
// x = 2.
btTransform relative(const btTransform& parent, const btTransform& child) { return parent.inverse() * child; }

unsigned bodyFlags(const BodyDesc& d) { return d.type == BodyType::Dynamic ? kOwnerDynamic : kOwnerKinematic; }

// Layers outside 0 to 31 give no bit, because shifting a 32-bit value that far is undefined.
std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

}  // namespace

// The tests run from the strongest exclusion down: same body, then layers, then the trigger and
// solid rules. The answer does not depend on which proxy comes first.
bool OwnerPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
  auto* a = static_cast<const PhysicsOwner*>(o0->getUserPointer());
  auto* b = static_cast<const PhysicsOwner*>(o1->getUserPointer());
  if (!a || !b)  // not ours (a benchmark's own objects): Bullet's usual rule
    return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
           (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
  if (a->body != kNoPhysicsId && a->body == b->body) return false;
  if (!layers->collides(a->layer, b->layer)) return false;
  const unsigned both = a->flags | b->flags;
  // A trigger pair needs a moving side, and two objects sharing a nonzero rig ignore each other.
  // The rig test applies only here; solid parts of one rig are still decided by the rule below.
  if (both & kOwnerTrigger) return (both & kOwnerMoving) != 0 && (a->rig == 0 || a->rig != b->rig);
  // Solid pairs need at least one dynamic side, so Bullet makes no contacts for kinematic against
  // static, or for a character against either.
  return ((a->flags & kOwnerDynamic) != 0) || ((b->flags & kOwnerDynamic) != 0);
}

PhysicsWorld::Impl::Impl() {
  world.setGravity(btVector3(0, -9.81f, 0));
  pairFilter.layers = &layers;
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  // Bullet now refreshes bounds only for active objects each step, so whatever moves a sleeping
  // object must update its bounds itself.
  world.setForceUpdateAllAabbs(false);
  world.getSolverInfo().m_numIterations = 10;
}

// Constraints go first because they refer to the bodies. Everything else leaves the world before
// its record is freed; Merged and Child colliders have no world object of their own to remove.
PhysicsWorld::Impl::~Impl() {
  for (auto& [id, j] : joints) world.removeConstraint(j.constraint.get());
  joints.clear();
  for (auto& [id, b] : bodies)
    if (b->inWorld) world.removeRigidBody(b->rb.get());
  for (auto& [id, c] : colliders)
    if (c->object && (c->place == Placement::Standalone || c->place == Placement::Character))
      world.removeCollisionObject(c->object.get());
  statics.clear();
}

BodyRec* PhysicsWorld::Impl::body(PhysicsId id) const {
  auto it = bodies.find(id);
  return it == bodies.end() ? nullptr : it->second.get();
}

ColliderRec* PhysicsWorld::Impl::collider(PhysicsId id) const {
  auto it = colliders.find(id);
  return it == colliders.end() ? nullptr : it->second.get();
}

// The meaning of part depends on the owner: ignored for a single collider, looked up in the static
// mesh, or a compound child index for a body. An index outside the children, such as -1, falls
// back to child 0. Returns null for objects without an owner.
ColliderRec* PhysicsWorld::Impl::resolve(const btCollisionObject* object, int part) const {
  auto* owner = static_cast<const PhysicsOwner*>(object->getUserPointer());
  if (!owner) return nullptr;
  switch (owner->kind) {
    case OwnerKind::Collider:
      return const_cast<ColliderRec*>(static_cast<const ColliderRec*>(owner));
    case OwnerKind::StaticMesh:
      return collider(StaticGeometry::colliderAt(*static_cast<const StaticGeometry::Part*>(owner), part));
    case OwnerKind::Body: {
      auto* b = static_cast<const BodyRec*>(owner);
      if (b->children.empty()) return nullptr;
      const bool inRange = part >= 0 && static_cast<std::size_t>(part) < b->children.size();
      return collider(b->children[inRange ? part : 0]);
    }
  }
  return nullptr;
}

glm::vec3 PhysicsWorld::Impl::velocityOf(const PhysicsOwner* owner) const {
  if (!owner) return glm::vec3(0.0f);
  if (owner->kind == OwnerKind::Collider) {
    auto* c = static_cast<const ColliderRec*>(owner);
    if (c->character) return c->character->velocity;
  }
  if (owner->body == kNoPhysicsId) return glm::vec3(0.0f);
  BodyRec* b = body(owner->body);
  // The solver has already changed the body's velocity by the time contacts are read, so the
  // impact speed has to come from the saved value.
  return b ? b->preStepVelocity : glm::vec3(0.0f);
}

void PhysicsWorld::Impl::addObject(btCollisionObject* object, bool moving) {
  world.addCollisionObject(object, moving ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter,
                           btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::Impl::flush() {
  for (auto& [id, b] : bodies)
    if (b->dirty) rebuildBody(*b);
  if (staticsDirty) rebuildStatics();
}

void PhysicsWorld::Impl::rebuildStatics() {
  std::vector<StaticGeometry::Source> sources;
  for (auto& [id, c] : colliders)
    if (c->place == Placement::Merged) sources.push_back({id, &c->desc.shape, c->pose, c->desc.layer});
  statics.rebuild(sources);
  staticsDirty = false;
  ++staticRebuilds;
}

// Expects a collider that is not in the world, since it overwrites place, shape and object without
// removing the old ones. A disabled collider stays at None. Merged and Child placements only set a
// dirty flag here, while the others enter the world at once.
void PhysicsWorld::Impl::place(ColliderRec& c) {
  c.place = Placement::None;
  c.childIndex = -1;
  if (!c.enabled) return;
  c.kind = OwnerKind::Collider;
  c.layer = c.desc.layer;
  c.rig = c.desc.rig;
  c.layerBits = layerBit(c.desc.layer);
  if (c.character) {
    c.flags = kOwnerCharacter;
    c.body = kNoPhysicsId;
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.character->shape.get());
    c.object->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                            bt::vec(c.character->position + c.character->desc.center)));
    c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    c.object->setActivationState(DISABLE_DEACTIVATION);
    // Stored as the base pointer because Bullet keeps a void pointer and the readers cast it
    // straight back to PhysicsOwner.
    c.object->setUserPointer(static_cast<PhysicsOwner*>(&c));
    addObject(c.object.get(), true);
    c.place = Placement::Character;
    return;
  }
  BodyRec* b = body(c.body);
  if (!b) c.body = kNoPhysicsId;
  const PhysicsPose shapeAt = shapes::shapePose(c.desc.shape, c.pose);
  const ShapeKind kind = c.desc.shape.kind;
  if (!c.desc.isTrigger && b) {
    c.flags = bodyFlags(b->desc);
    c.shape = shapes::build(c.desc.shape, b->desc.type == BodyType::Dynamic);
    c.place = Placement::Child;
    b->dirty = true;
    return;
  }
  // Only static boxes and non-convex meshes merge; other shapes, and colliders no longer
  // mergeable, get their own object below.
  if (!c.desc.isTrigger && c.mergeable && (kind == ShapeKind::Box || (kind == ShapeKind::Mesh && !c.desc.shape.convex))) {
    c.flags = 0;
    c.place = Placement::Merged;
    staticsDirty = true;
    return;
  }
  c.shape = shapes::build(c.desc.shape, b != nullptr);
  c.object = std::make_unique<btCollisionObject>();
  c.object->setCollisionShape(c.shape.shape.get());
  c.object->setWorldTransform(bt::transform(shapeAt));
  c.object->setUserPointer(static_cast<PhysicsOwner*>(&c));
  int cf = c.desc.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  c.flags = c.desc.isTrigger ? kOwnerTrigger : 0u;
  if (b) {
    // A trigger that rides on a body: moved to the body's pose around every step.
    c.flags |= bodyFlags(b->desc);
    // Goes through the cached offset, not the collider's pose, which may be out of date once the
    // body has moved.
    c.object->setWorldTransform(b->rb->getWorldTransform() * localOf(c, *b));
    cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
    c.object->setActivationState(DISABLE_DEACTIVATION);
  } else {
    cf |= btCollisionObject::CF_STATIC_OBJECT;
    // Asleep from the start: Bullet then leaves its bounds alone each step (moving it updates
    // them explicitly) and never pairs it with other sleeping objects.
    c.object->setActivationState(ISLAND_SLEEPING);
  }
  c.object->setCollisionFlags(cf);
  // Adding can run the pair filter immediately, so owner pointer, flags and layer must be set by
  // now.
  addObject(c.object.get(), b != nullptr);
  c.place = Placement::Standalone;
}

void PhysicsWorld::Impl::unplace(ColliderRec& c, std::vector<ContactEvent>& ended) {
  tracker.endContactsOf(c.id, ended);
  const Placement was = c.place;
  // Cleared before the switch so that rebuildBody, which takes only Child colliders, leaves this
  // one out of the new compound.
  c.place = Placement::None;
  c.childIndex = -1;
  switch (was) {
    case Placement::Standalone:
    case Placement::Character:
      world.removeCollisionObject(c.object.get());
      c.object.reset();
      break;
    case Placement::Child:
      // Rebuilt at once: the compound must not keep a shape that may be freed next.
      if (BodyRec* b = body(c.body)) rebuildBody(*b);
      break;
    case Placement::Merged:
      staticsDirty = true;
      break;
    case Placement::None:
      break;
  }
}

void PhysicsWorld::Impl::applyMassProps(BodyRec& b) {
  btRigidBody& rb = *b.rb;
  int cf = rb.getCollisionFlags();
  if (b.desc.type == BodyType::Kinematic) {
    rb.setCollisionFlags(cf | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb.setCollisionFlags(cf & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero, negative, tiny or non-finite masses become 1, since Bullet treats mass 0 as immovable.
    const float mass = std::isfinite(b.desc.mass) && b.desc.mass > 1e-7f ? b.desc.mass : 1.0f;
    btVector3 inertia(mass * 0.1f, mass * 0.1f, mass * 0.1f);  // no collider: a small solid
    if (!b.children.empty()) b.compound->calculateLocalInertia(mass, inertia);
    rb.setMassProps(mass, inertia);
    // Only a body coming back from kinematic is woken; a sleeping dynamic body keeps its state.
    // The forced call is needed because setActivationState will not replace DISABLE_DEACTIVATION.
    if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
  }
  int f = rb.getFlags();
  rb.setFlags(b.desc.useGravity ? (f & ~BT_DISABLE_WORLD_GRAVITY) : (f | BT_DISABLE_WORLD_GRAVITY));
  rb.updateInertiaTensor();
  // Per-step drag factor 1 / (1 + drag * dt) at the 0.02 s fixed step, as Bullet damping.
  auto damping = [](float drag) {
    if (!std::isfinite(drag) || drag <= 0) return 0.0f;
    const float dt = 0.02f;
    // Bullet multiplies velocity by (1 - damping)^dt, so this inverts that. For drag 1, 1.02^-50
    // is about 0.372 and damping about 0.628; one 0.02 s step then scales velocity by 1 / 1.02,
    // about 0.98.
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
  };
  rb.setDamping(damping(b.desc.drag), damping(b.desc.angularDrag));
}

void PhysicsWorld::Impl::rebuildBody(BodyRec& b) {
  // Leaving and re-entering the world drops the body's cached pairs and contacts, whose child
  // indices would no longer match the new compound.
  if (b.inWorld) world.removeRigidBody(b.rb.get());
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
  b.children.clear();
  b.layerBits = 0;
  for (PhysicsId id : b.colliders) {
    ColliderRec* c = collider(id);
    if (!c || c->place != Placement::Child) continue;
    const btTransform local = localOf(*c, b);
    // Compound and children grow together, so their indices agree. If colliders are 4, 7, 9 and 7
    // is a trigger, children become 4, 9 and part 1 resolves to 9.
    c->childIndex = static_cast<int>(b.children.size());
    compound->addChildShape(local, c->shape.shape.get());
    b.children.push_back(id);
    b.layerBits |= layerBit(c->desc.layer);
  }
  // The new shape is set before the next line frees the old compound, so the body never points at
  // a deleted shape.
  b.rb->setCollisionShape(b.children.empty() ? static_cast<btCollisionShape*>(&emptyShape) : compound.get());
  b.compound = std::move(compound);
  b.kind = OwnerKind::Body;
  b.layer = b.desc.layer;
  b.rig = b.desc.rig;
  b.flags = bodyFlags(b.desc);
  b.body = b.id;
  applyMassProps(b);
  world.addRigidBody(b.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // The flag only stops addRigidBody from applying world gravity; a value left from earlier has to
  // be cleared by hand.
  if (!b.desc.useGravity) b.rb->setGravity(btVector3(0, 0, 0));
  b.inWorld = true;
  b.dirty = false;
}

// Places attached triggers again so their flags follow the body's current type. Solid children are
// skipped, as the rebuild requested at the end covers them.
void PhysicsWorld::Impl::refreshAttached(BodyRec& b) {
  std::vector<ContactEvent> ignored;  // same colliders come straight back; pairs resume next step
  for (PhysicsId id : b.colliders) {
    ColliderRec* c = collider(id);
    if (!c || c->place == Placement::None || c->place == Placement::Child) continue;
    if (c->place == Placement::Standalone) {
      world.removeCollisionObject(c->object.get());
      c->object.reset();
      c->place = Placement::None;
    }
    place(*c);
  }
  b.dirty = true;
}

void PhysicsWorld::Impl::syncAttachedTriggers() {
  for (auto& [id, b] : bodies) {
    if (!b->inWorld) continue;
    const btTransform& bodyT = b->rb->getWorldTransform();
    for (PhysicsId cid : b->colliders) {
      ColliderRec* c = collider(cid);
      // localToBody can be read directly because place filled it when it made this object.
      if (c && c->place == Placement::Standalone) c->object->setWorldTransform(bodyT * bt::transform(c->localToBody));
    }
  }
}

void PhysicsWorld::Impl::collectTouches() {
  touches.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    auto* oa = static_cast<const PhysicsOwner*>(m->getBody0()->getUserPointer());
    auto* ob = static_cast<const PhysicsOwner*>(m->getBody1()->getUserPointer());
    if (!oa || !ob) continue;
    const bool trigger = ((oa->flags | ob->flags) & kOwnerTrigger) != 0;
    // Solid shapes 0.005 apart count as touching, but a trigger needs real contact or overlap.
    const float slop = trigger ? 0.0f : kTouchSlop;
    const glm::vec3 relVel = velocityOf(ob) - velocityOf(oa);
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > slop) continue;
      ColliderRec* ca = resolve(m->getBody0(), pt.m_index0);
      ColliderRec* cb = resolve(m->getBody1(), pt.m_index1);
      if (!ca || !cb || ca == cb) continue;
      const glm::vec3 point = bt::vec((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      touches.push_back({ca->id, cb->id, trigger, point, bt::vec(pt.m_normalWorldOnB), relVel});
    }
  }
}

BodyRec* PhysicsWorld::Impl::liveBody(PhysicsId id) {
  BodyRec* b = body(id);
  if (b && b->dirty) rebuildBody(*b);
  return b;
}

btTransform PhysicsWorld::Impl::localOf(ColliderRec& c, const BodyRec& b) {
  if (!c.localValid) {
    // Once cached, the collider's pose is no longer consulted, so a change of pose, shape or body
    // must clear localValid.
    c.localToBody = bt::pose(relative(b.rb->getWorldTransform(), bt::transform(shapes::shapePose(c.desc.shape, c.pose))));
    c.localValid = true;
  }
  return bt::transform(c.localToBody);
}

void PhysicsWorld::Impl::destroyJointsOf(BodyRec& b) {
  // Iterates over a copy because the loop erases each joint from both bodies' lists, including
  // this one. The constraint leaves the world before joints.erase frees it.
  for (PhysicsId j : std::vector<PhysicsId>(b.joints)) {
    auto it = joints.find(j);
    if (it == joints.end()) continue;
    world.removeConstraint(it->second.constraint.get());
    for (PhysicsId other : {it->second.a, it->second.b})
      if (BodyRec* ob = body(other)) std::erase(ob->joints, j);
    joints.erase(it);
  }
  b.joints.clear();
}

}  // namespace engine
