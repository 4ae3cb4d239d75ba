/*
 * Keeps the scene's components and the physics world in agreement. Components register here and
 * get a world object each, while the module keeps plain pointers to them until they are removed. A
 * fixed step pushes changed transforms into the world, steps it, pulls the poses of non-kinematic
 * bodies back and then runs the contact callbacks. The last pose exchanged is cached on each
 * component, which is how a change made by gameplay is told from one made by the simulation.
 */
#include "platform/physics/PhysicsModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
PhysicsPose poseOf(const Transform& t) { return {t.position(), t.rotation()}; }

// Destroyed or switched off: its components are being disabled one after another.
bool goingAway(const GameObject& object) { return object.destroyPending() || !object.activeInHierarchy(); }

// The comparison is exact, so the smallest gameplay change counts. A quaternion and its negative
// also count as different, which costs no more than a redundant push.
bool samePose(const PhysicsPose& a, const PhysicsPose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

// A collider's pose relative to its body's object: what moves it inside the compound.
PhysicsPose relativePose(const Transform& collider, const Transform& body) {
  // The inverse turns the world offset into the body's frame. With the body turned 90 degrees
  // about y, a world offset of (0, 0, -1) becomes (1, 0, 0).
  const Quat inv = glm::inverse(body.rotation());
  return {inv * (collider.position() - body.position()), inv * collider.rotation()};
}
}  // namespace

PhysicsModule::PhysicsModule(Engine& engine) : engine_(engine), world_(std::make_unique<PhysicsWorld>()) {
  for (const auto& [a, b] : engine_.project().ignoredLayerPairs()) world_->ignoreLayerCollision(a, b, true);
}

PhysicsModule::~PhysicsModule() = default;

// Walks from the collider's own object up to the root, so the nearest body wins. Bodies without an
// id are passed over, which lets a collider fall through to one further up while a body is being
// removed.
Rigidbody* PhysicsModule::bodyFor(const Collider& c) const {
  for (const Transform* t = c.transform(); t; t = t->parent()) {
    for (Rigidbody* b : t->gameObject()->getComponents<Rigidbody>())
      if (b->id_ != kNoPhysicsId) return b;
  }
  return nullptr;
}

void PhysicsModule::add(Collider& c) {
  if (c.id_ != kNoPhysicsId) return;
  Rigidbody* body = bodyFor(c);
  const PhysicsPose pose = poseOf(*c.transform());
  c.id_ = world_->createCollider(c.desc(), pose, body ? body->id_ : kNoPhysicsId);
  c.body_ = body;
  c.lastLayer_ = c.gameObject()->layer();
  // Relative to the body when there is one, in world space otherwise. pushPoses compares in the
  // same form, so this must be rewritten whenever `body_` changes.
  c.lastPose_ = body ? relativePose(*c.transform(), *body->transform()) : pose;
  c.lastChange_ = c.transform()->changeCount();
  colliders_.push_back(&c);
}

void PhysicsModule::remove(Collider& c) {
  if (c.id_ == kNoPhysicsId) return;
  const std::vector<ContactEvent> ended = world_->destroyCollider(c.id_);
  // The id and the list entry go before the callbacks run, so a callback that removes this
  // collider again returns at the first check.
  c.id_ = kNoPhysicsId;
  c.body_ = nullptr;
  std::erase(colliders_, &c);
  deliver(ended);
}

void PhysicsModule::add(Rigidbody& b) {
  if (b.id_ != kNoPhysicsId) return;
  b.written_ = poseOf(*b.transform());
  b.id_ = world_->createBody(b.desc(), b.written_);
  bodies_.push_back(&b);
  // Colliders below this object that were static, or on a body further up, join it. Only
  // those below it can: the level's colliders are not looked at.
  for (Collider* c : b.gameObject()->getComponentsInChildren<Collider>(true)) {
    // Characters do not ride on bodies; setColliderBody refuses them too.
    if (c->id_ == kNoPhysicsId || dynamic_cast<CharacterController*>(c)) continue;
    Rigidbody* owner = bodyFor(*c);
    // A collider with another registered body between it and this one keeps that nearer body.
    if (owner == &b && c->body_ != &b) {
      world_->setColliderBody(c->id_, b.id_);
      c->body_ = &b;
      c->lastPose_ = relativePose(*c->transform(), *b.transform());
    }
  }
}

void PhysicsModule::remove(Rigidbody& b) {
  if (b.id_ == kNoPhysicsId) return;
  // Colliders leaving with the body go now rather than first becoming static geometry.
  std::vector<Collider*> leaving;
  // Gathered first, because remove erases from `colliders_` and would upset this loop.
  for (Collider* c : colliders_)
    if (c->body_ == &b && goingAway(*c->gameObject())) leaving.push_back(c);
  for (Collider* c : leaving) remove(*c);
  const std::vector<ContactEvent> ended = world_->destroyBody(b.id_);
  // Cleared before the loop below, so that bodyFor no longer finds this body and looks further up.
  b.id_ = kNoPhysicsId;
  std::erase(bodies_, &b);
  for (Collider* c : colliders_) {
    if (c->body_ != &b) continue;
    Rigidbody* next = bodyFor(*c);
    world_->setColliderBody(c->id_, next ? next->id_ : kNoPhysicsId);
    c->body_ = next;
    c->lastPose_ = next ? relativePose(*c->transform(), *next->transform()) : poseOf(*c->transform());
  }
  // Callbacks come last, when the remaining colliders already have their new owner.
  deliver(ended);
}

void PhysicsModule::add(CharacterController& c) {
  if (c.id_ != kNoPhysicsId) return;
  c.lastPosition_ = c.transform()->position();
  c.id_ = world_->createCharacter(c.characterDesc(), c.lastPosition_);
  characters_.push_back(&c);
}

void PhysicsModule::remove(CharacterController& c) {
  if (c.id_ == kNoPhysicsId) return;
  const std::vector<ContactEvent> ended = world_->destroyCollider(c.id_);
  c.id_ = kNoPhysicsId;
  std::erase(characters_, &c);
  deliver(ended);
}

// Bodies go before colliders because setColliderPose works out the local pose from the body's
// current world pose. If a body moved from 0 to 5 with its collider at 6, pushing the collider
// first would give a local offset of 6 instead of 1.
void PhysicsModule::pushPoses() {
  for (Rigidbody* b : bodies_) {
    const PhysicsPose pose = poseOf(*b->transform());
    if (!samePose(pose, b->written_)) {
      world_->setBodyPose(b->id_, pose);
      b->written_ = pose;
    }
  }
  for (Collider* c : colliders_) {
    if (c->gameObject()->layer() != c->lastLayer_) {
      c->lastLayer_ = c->gameObject()->layer();
      world_->setColliderDesc(c->id_, c->desc());
    }
    // Unmoved level geometry and frozen bodies are most of the list: skip them cheaply.
    const std::uint32_t change = c->transform()->changeCount();
    if (change == c->lastChange_) continue;
    c->lastChange_ = change;
    // A collider carried along by its body has a new world pose but the same relative one, and
    // needs no push. Rounding can get past this exact test; setColliderPose then compares again
    // with a tolerance.
    if (c->body_) {
      const PhysicsPose rel = relativePose(*c->transform(), *c->body_->transform());
      if (samePose(rel, c->lastPose_)) continue;
      c->lastPose_ = rel;
    } else {
      const PhysicsPose pose = poseOf(*c->transform());
      if (samePose(pose, c->lastPose_)) continue;
      c->lastPose_ = pose;
    }
    world_->setColliderPose(c->id_, poseOf(*c->transform()));
  }
  for (CharacterController* c : characters_) c->syncTeleport();
}

void PhysicsModule::pullPoses() {
  for (Rigidbody* b : bodies_) {
    // A kinematic body follows its transform, so its pose flows only into the world.
    if (b->isKinematic) continue;
    const PhysicsPose pose = world_->bodyPose(b->id_);
    if (samePose(pose, b->written_)) continue;
    b->transform()->setPositionAndRotation(pose.position, pose.rotation);
    // Read back rather than copied from `pose`: if the transform rounds what it stores, the exact
    // test in pushPoses would take the difference for a gameplay move and wake the body.
    b->written_ = poseOf(*b->transform());
  }
}

void PhysicsModule::fixedStep() {
  pushPoses();
  events_.clear();
  world_->step(engine_.clock().fixedDeltaTime(), events_);
  pullPoses();
  std::vector<ContactEvent> events;
  // The callbacks work through a local list, so nothing they trigger can change it through
  // `events_`.
  events.swap(events_);
  deliver(events);
}

void PhysicsModule::sceneLoaded() { world_->flush(); }

namespace {
void sendContact(GameObject& target, ContactType type, Collider* other, const Collision& collision) {
  // By index: a callback may add components.
  for (size_t i = 0; i < target.components().size(); ++i) {
    Component& c = *target.components()[i];
    switch (type) {
      case ContactType::TriggerEnter: c.onTriggerEnter(other); break;
      case ContactType::TriggerStay: c.onTriggerStay(other); break;
      case ContactType::TriggerExit: c.onTriggerExit(other); break;
      case ContactType::CollisionEnter: c.onCollisionEnter(collision); break;
      default: break;
    }
  }
}

// Events are described from a's side. For b the vectors are negated: a normal of (0, 1, 0) for a
// reads (0, -1, 0) for b.
void sendToSide(Collider& self, Collider& other, const ContactEvent& e, bool flip) {
  Collision collision;
  collision.collider = &other;
  collision.rigidbody = other.attachedRigidbody();
  collision.gameObject = other.gameObject();
  collision.point = e.point;
  collision.normal = flip ? -e.normal : e.normal;
  collision.relativeVelocity = flip ? -e.relativeVelocity : e.relativeVelocity;
  // References are taken before the first callback, which may destroy any of these objects.
  Ref<GameObject> own(self.gameObject());
  Ref<GameObject> bodyObject(self.attachedRigidbody() ? self.attachedRigidbody()->gameObject() : nullptr);
  Ref<Collider> otherRef(&other);
  if (own) sendContact(*own, e.type, otherRef.get(), collision);
  // The body's object hears of the contact too, unless it is the collider's own object, which
  // would then be called twice.
  if (bodyObject && bodyObject.get() != own.get() && otherRef) sendContact(*bodyObject, e.type, otherRef.get(), collision);
}
}  // namespace

void PhysicsModule::deliver(const std::vector<ContactEvent>& events) {
  if (events.empty()) return;
  // Hold every side by reference before any callback runs: callbacks may destroy colliders.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> sides;
  sides.reserve(events.size());
  for (const ContactEvent& e : events)
    sides.emplace_back(static_cast<Collider*>(e.userA), static_cast<Collider*>(e.userB));
  for (size_t i = 0; i < events.size(); ++i) {
    const ContactEvent& e = events[i];
    // Ongoing and ended collisions have no callback here; triggers report all three stages.
    if (e.type == ContactType::CollisionStay || e.type == ContactType::CollisionExit) continue;
    Collider* a = sides[i].first.get();
    Collider* b = sides[i].second.get();
    if (!a || !b) continue;
    sendToSide(*a, *b, e, false);
    // Looked up again, since the callbacks for the first side may have destroyed either collider.
    a = sides[i].first.get();
    b = sides[i].second.get();
    if (a && b) sendToSide(*b, *a, e, true);
  }
}

void PhysicsModule::staticTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
  for (Collider* c : colliders_) {
    // Anything on a body can move, and triggers do not block, so neither belongs in the static
    // geometry.
    if (c->body_ || c->isTrigger || dynamic_cast<CharacterController*>(c)) continue;
    const Mat4& m = c->transform()->localToWorldMatrix();
    // The output may already hold vertices, so this collider's indices are shifted by their
    // number.
    const int base = static_cast<int>(vertices.size());
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      const Vec3 h = box->size * 0.5f;
      for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of `i` pick the positive side on x, y and z: i = 5 gives (+x, -y, +z).
        const Vec3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        vertices.push_back(Vec3(m * Vec4(box->center + corner, 1.0f)));
      }
      // Faces wound so that cross(v1 - v0, v2 - v0) points outwards.
      static const int kFaces[] = {0, 2, 3, 0, 3, 1,  4, 5, 7, 4, 7, 6,  0, 1, 5, 0, 5, 4,
                                   2, 6, 7, 2, 7, 3,  0, 4, 6, 0, 6, 2,  1, 3, 7, 1, 7, 5};
      for (int f : kFaces) indices.push_back(base + f);
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
      // The collider's own shape, so that primitives and explicit meshes agree.
      const ShapeDesc s = c->shape();
      if (!s.mesh) continue;
      for (const Vec3& v : s.mesh->vertices) vertices.push_back(Vec3(m * Vec4(mesh->center + v, 1.0f)));
      for (uint32_t i : s.mesh->indices) indices.push_back(base + static_cast<int>(i));
    }
  }
}

}  // namespace engine
