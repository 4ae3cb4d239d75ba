// Character capsules of PhysicsWorld.
#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet measures a capsule's height between the centres of its end spheres, so both radii come
// off the full height: height 2 with radius 0.5 leaves 1. A height below the diameter leaves 0,
// which is a sphere.
std::unique_ptr<btCapsuleShape> capsuleFor(const CharacterDesc& d) {
  const float r = std::isfinite(d.radius) ? std::max(d.radius, 0.01f) : 0.5f;
  const float h = std::isfinite(d.height) ? d.height : 2.0f;
  return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
}

// Each value gets its fallback before the range limit, because a NaN would pass straight through
// std::max. A slope limit of 120 becomes 90; one bad centre coordinate resets the whole centre.
CharacterDesc sane(CharacterDesc d) {
  auto fix = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
  d.radius = std::max(fix(d.radius, 0.5f), 0.01f);
  d.height = fix(d.height, 2.0f);
  d.stepOffset = std::max(fix(d.stepOffset, 0.3f), 0.0f);
  d.slopeLimit = std::clamp(fix(d.slopeLimit, 45.0f), 0.0f, 90.0f);
  d.skinWidth = std::max(fix(d.skinWidth, 0.08f), 0.001f);
  d.minMoveDistance = std::max(fix(d.minMoveDistance, 0.001f), 0.0f);
  if (!std::isfinite(d.center.x) || !std::isfinite(d.center.y) || !std::isfinite(d.center.z)) d.center = glm::vec3(0.0f);
  return d;
}

}  // namespace

// A character is stored as a collider record, so it shares the id counter and destroyCollider with
// ordinary colliders.
PhysicsId PhysicsWorld::createCharacter(const CharacterDesc& desc, const glm::vec3& position) {
  Impl& I = *impl_;
  auto c = std::make_unique<ColliderRec>();
  c->id = I.nextId++;
  c->desc.layer = desc.layer;
  c->desc.user = desc.user;
  c->desc.shape.kind = ShapeKind::Capsule;
  c->character = std::make_unique<CharacterState>();
  c->character->desc = sane(desc);
  c->character->shape = capsuleFor(c->character->desc);
  c->character->end = std::make_unique<btSphereShape>(c->character->shape->getRadius());
  c->character->position = position;
  c->pose.position = position;
  // Taken before the move below empties `c`; the record itself stays where it is on the heap.
  ColliderRec& ref = *c;
  I.colliders.emplace(c->id, std::move(c));
  I.place(ref);
  return ref.id;
}

void PhysicsWorld::setCharacterDesc(PhysicsId id, const CharacterDesc& desc) {
  ColliderRec* c = impl_->collider(id);
  if (!c || !c->character) return;
  std::vector<ContactEvent> ended;  // same collider: pairs resume at the next step
  const bool placed = c->place != Placement::None;
  // The character leaves the world first, because the assignments below free the shapes it was
  // placed with.
  if (placed) impl_->unplace(*c, ended);
  c->character->desc = sane(desc);
  c->character->shape = capsuleFor(c->character->desc);
  c->character->end = std::make_unique<btSphereShape>(c->character->shape->getRadius());
  c->character->needsRecovery = true;
  c->desc.layer = desc.layer;
  c->desc.user = desc.user;
  if (placed || c->enabled) impl_->place(*c);
}

int PhysicsWorld::moveCharacter(PhysicsId id, const glm::vec3& motion, float dt, std::vector<CharacterHit>* hits) {
  Impl& I = *impl_;
  ColliderRec* c = I.collider(id);
  // A character that is not placed in the world does not move, and `hits` stays untouched.
  if (!c || !c->character || c->place != Placement::Character) return kCollidedNone;
  I.flush();
  return CharacterMover(I, *c, hits).move(motion, dt);
}

glm::vec3 PhysicsWorld::characterPosition(PhysicsId id) const {
  ColliderRec* c = impl_->collider(id);
  return c && c->character ? c->character->position : glm::vec3(0.0f);
}

void PhysicsWorld::setCharacterPosition(PhysicsId id, const glm::vec3& position) {
  ColliderRec* c = impl_->collider(id);
  if (!c || !c->character || !std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
    return;
  CharacterState& s = *c->character;
  // Setting the same position again is no teleport, so it must not request a recovery.
  if (glm::all(glm::equal(s.position, position))) return;
  s.position = position;
  s.needsRecovery = true;
  c->pose.position = position;
  if (c->object) {
    // The object sits at the capsule's centre: position (3, 0, 0) with centre (0, 1, 0) gives (3,
    // 1, 0). The identity rotation keeps the capsule upright.
    c->object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::vec(position + s.desc.center)));
    // The broadphase works from a stored box, which would otherwise stay at the old place.
    impl_->world.updateSingleAabb(c->object.get());
  }
}

bool PhysicsWorld::isGrounded(PhysicsId id) const {
  ColliderRec* c = impl_->collider(id);
  return c && c->character && c->character->grounded;
}

glm::vec3 PhysicsWorld::characterVelocity(PhysicsId id) const {
  ColliderRec* c = impl_->collider(id);
  return c && c->character ? c->character->velocity : glm::vec3(0.0f);
}

}  // namespace engine
