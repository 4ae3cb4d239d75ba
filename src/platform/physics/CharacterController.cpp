/*
 * Moves a capsule character through the physics world and keeps its transform in step. move()
 * first passes on any outside change of the transform, then lets physics resolve the motion,
 * writes the resulting position back and reports hits to the components on its own object.
 * simpleMove() adds falling on top of move(). Flags, grounding, velocity and the last position
 * carry over between calls.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void CharacterController::reflect(TypeBuilder<CharacterController>& t) {
  t.base<Collider>()
      .field("radius", &CharacterController::radius)
      .field("height", &CharacterController::height)
      .field("stepOffset", &CharacterController::stepOffset)
      .field("slopeLimit", &CharacterController::slopeLimit)
      .field("skinWidth", &CharacterController::skinWidth)
      .field("minMoveDistance", &CharacterController::minMoveDistance);
}

ShapeDesc CharacterController::shape() const {
  ShapeDesc s;
  s.kind = ShapeKind::Capsule;
  s.radius = radius;
  s.height = height;
  return s;
}

CharacterDesc CharacterController::characterDesc() const {
  CharacterDesc d;
  d.radius = radius;
  d.height = height;
  d.center = center;
  d.stepOffset = stepOffset;
  d.slopeLimit = slopeLimit;
  d.skinWidth = skinWidth;
  d.minMoveDistance = minMoveDistance;
  d.layer = gameObject()->layer();
  // Stored as a Collider pointer because move() casts a hit's user pointer back to exactly that
  // type.
  d.user = static_cast<Collider*>(const_cast<CharacterController*>(this));
  return d;
}

void CharacterController::onEnable() { Engine::current().module<PhysicsModule>().add(*this); }
void CharacterController::onDisable() {
  // Looks the module up without requiring it, so disabling does nothing when physics is absent.
  if (auto* m = Engine::current().findModule<PhysicsModule>()) m->remove(*this);
}

// lastPosition_ is where move() last left the character, so a different transform position means
// that something else moved it. Physics must learn of that before the next move, or the character
// would continue from its old place.
void CharacterController::syncTeleport() {
  const Vec3 p = transform()->position();
  if (p == lastPosition_) return;
  Engine::current().module<PhysicsModule>().world().setCharacterPosition(id_, p);
  lastPosition_ = p;
}

int CharacterController::move(const Vec3& motion) {
  if (id_ == kNoPhysicsId) return kCollidedNone;
  PhysicsModule& module = Engine::current().module<PhysicsModule>();
  PhysicsWorld& world = module.world();
  syncTeleport();
  std::vector<CharacterHit> hits;
  const float dt = Engine::current().clock().deltaTime();
  // When the frame's delta is zero, the fixed step stands in for it.
  flags_ = world.moveCharacter(id_, motion, dt > 0.0f ? dt : Engine::current().clock().fixedDeltaTime(), &hits);
  grounded_ = (flags_ & kCollidedBelow) != 0;
  velocity_ = world.characterVelocity(id_);
  lastPosition_ = world.characterPosition(id_);
  transform()->setPosition(lastPosition_);
  // Callbacks may destroy things; hold every target by reference first.
  std::vector<std::pair<Ref<Collider>, CharacterHit>> touched;
  for (const CharacterHit& h : hits) touched.emplace_back(Ref<Collider>(static_cast<Collider*>(h.colliderUser)), h);
  Ref<CharacterController> self(this);
  for (auto& [other, h] : touched) {
    // A callback for an earlier hit may have destroyed this controller or the next target, so both
    // are tested again each time.
    if (!self || !other) continue;
    ControllerColliderHit hit;
    hit.controller = this;
    hit.collider = other.get();
    hit.gameObject = other->gameObject();
    hit.rigidbody = other->attachedRigidbody();
    hit.point = h.point;
    hit.normal = h.normal;
    hit.moveDirection = h.moveDirection;
    hit.moveLength = h.moveLength;
    // The list is indexed and its size read again on each pass, because a callback may change the
    // components.
    for (size_t i = 0; i < gameObject()->components().size(); ++i)
      gameObject()->components()[i]->onControllerColliderHit(hit);
  }
  return flags_;
}

// Ignores speed.y and keeps its own fall speed, which restarts at zero when the previous move
// ended on the ground. In the air with g.y = -10 and dt = 0.1, a fall from rest reaches -1 and
// moves -0.1, then reaches -2 and moves -0.2.
bool CharacterController::simpleMove(const Vec3& speed) {
  const float dt = Engine::current().clock().deltaTime();
  const Vec3 g = Engine::current().module<PhysicsModule>().world().gravity();
  fallSpeed_ = grounded_ ? 0.0f : fallSpeed_ + g.y * dt;
  move(Vec3(speed.x, 0.0f, speed.z) * dt + Vec3(0.0f, fallSpeed_ * dt, 0.0f));
  return grounded_;
}

void CharacterController::refresh() {
  // Without a physics id there is no character to update, and only the fields change.
  if (id_ != kNoPhysicsId) Engine::current().module<PhysicsModule>().world().setCharacterDesc(id_, characterDesc());
}

void CharacterController::setHeight(float h) {
  height = h;
  refresh();
}
void CharacterController::setCenter(const Vec3& c) {
  center = c;
  refresh();
}
void CharacterController::setRadius(float r) {
  radius = r;
  refresh();
}

}  // namespace engine

GF_REGISTER_COMPONENT(engine::CharacterController, "CharacterController");
