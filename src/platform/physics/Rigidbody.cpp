/*
 * Forwards a component's body settings, forces and motion queries to the physics world, addressed
 * by id_. Enabling and disabling the component add it to and remove it from PhysicsModule, and
 * desc() supplies the description of its body. Calls made without a body or a module change
 * nothing in the world, and queries then answer zero or false.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsModule.h"

namespace engine {

namespace {
// Looks the world up afresh on every call instead of caching it, so a missing module yields null
// rather than a stale pointer. Callers must test the result.
PhysicsWorld* worldOf(PhysicsId id) {
  if (id == kNoPhysicsId) return nullptr;
  auto* m = Engine::current().findModule<PhysicsModule>();
  return m ? &m->world() : nullptr;
}
}  // namespace

void Rigidbody::reflect(TypeBuilder<Rigidbody>& t) {
  t.field("mass", &Rigidbody::mass)
      .field("isKinematic", &Rigidbody::isKinematic)
      .field("useGravity", &Rigidbody::useGravity)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag);
}

// The walk goes on to the root instead of stopping at the first body, and each hit overwrites the
// last. For a hand under an arm under a root, all with bodies, the key ends as the root's. The
// object's address serves purely as an identity, with 0 left for no rig.
RigKey Rigidbody::rigOf(const GameObject& object) {
  RigKey rig = 0;
  for (const Transform* t = object.transform(); t; t = t->parent())
    if (t->gameObject()->getComponent<Rigidbody>()) rig = reinterpret_cast<RigKey>(t->gameObject());
  return rig;
}

BodyDesc Rigidbody::desc() const {
  BodyDesc d;
  d.type = isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
  d.mass = mass;
  d.useGravity = useGravity;
  d.drag = drag;
  d.angularDrag = angularDrag;
  d.layer = gameObject()->layer();
  d.rig = rigOf(*gameObject());
  d.user = const_cast<Rigidbody*>(this);
  return d;
}

// Enabling requires the module, while disabling tolerates its absence and then has nothing to
// remove.
void Rigidbody::onEnable() { Engine::current().module<PhysicsModule>().add(*this); }
void Rigidbody::onDisable() {
  if (auto* m = Engine::current().findModule<PhysicsModule>()) m->remove(*this);
}

Vec3 Rigidbody::velocity() const {
  auto* w = worldOf(id_);
  return w ? w->velocity(id_) : Vec3(0.0f);
}
void Rigidbody::setVelocity(const Vec3& v) {
  if (auto* w = worldOf(id_)) w->setVelocity(id_, v);
}
Vec3 Rigidbody::angularVelocity() const {
  auto* w = worldOf(id_);
  return w ? w->angularVelocity(id_) : Vec3(0.0f);
}
void Rigidbody::setAngularVelocity(const Vec3& v) {
  if (auto* w = worldOf(id_)) w->setAngularVelocity(id_, v);
}
// The field is stored even when there is no body, so desc() reports the new value later; the world
// is told only if a body exists. setUseGravity and setMass follow the same pattern.
void Rigidbody::setKinematic(bool kinematic) {
  isKinematic = kinematic;
  if (auto* w = worldOf(id_)) w->setBodyType(id_, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}
void Rigidbody::setUseGravity(bool on) {
  useGravity = on;
  if (auto* w = worldOf(id_)) w->setUseGravity(id_, on);
}
void Rigidbody::setMass(float m) {
  mass = m;
  if (auto* w = worldOf(id_)) w->setMass(id_, m);
}
void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
  if (auto* w = worldOf(id_)) w->addForce(id_, force, mode);
}
// Turns the local vector into a world direction with the transform's current rotation, then relies
// on addForce for the missing-body check.
void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) {
  addForce(transform()->transformDirection(force), mode);
}
void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
  if (auto* w = worldOf(id_)) w->addTorque(id_, torque, mode);
}
void Rigidbody::addRelativeTorque(const Vec3& torque, ForceMode mode) {
  addTorque(transform()->transformDirection(torque), mode);
}
void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode) {
  if (auto* w = worldOf(id_)) w->addForceAtPosition(id_, force, point, mode);
}
void Rigidbody::addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (auto* w = worldOf(id_)) w->addExplosionForce(id_, force, centre, radius, upwardsModifier, mode);
}
bool Rigidbody::isSleeping() const {
  auto* w = worldOf(id_);
  return w && w->isSleeping(id_);
}
void Rigidbody::sleep() {
  if (auto* w = worldOf(id_)) w->sleep(id_);
}
void Rigidbody::wakeUp() {
  if (auto* w = worldOf(id_)) w->wakeUp(id_);
}
// Both moves write the transform alone and leave the world untouched here.
void Rigidbody::movePosition(const Vec3& p) { transform()->setPosition(p); }
void Rigidbody::moveRotation(const Quat& q) { transform()->setRotation(q); }

}  // namespace engine

GF_REGISTER_COMPONENT(engine::Rigidbody, "Rigidbody");
