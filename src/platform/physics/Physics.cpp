/*
 * Offers scene queries and global physics settings as free functions that forward to the current
 * engine's PhysicsWorld. Each query packs its layer mask and trigger choice into a QueryFilter,
 * and raw hits pass through convert() to become component pointers. No state is kept here.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/Rigidbody.h"

namespace engine::Physics {

namespace {
// Looked up on every call, so no reference outlives a change of the current engine.
PhysicsWorld& world() { return Engine::current().module<PhysicsModule>().world(); }

// The cast keeps the bit pattern: a mask of -1 becomes 0xFFFFFFFF and selects all 32 layers.
QueryFilter filter(int mask, bool hitTriggers) { return {static_cast<uint32_t>(mask), hitTriggers}; }

RaycastHit convert(const PhysicsHit& h) {
  RaycastHit out;
  // The user pointers come back as void*, so these casts rely on the world having stored exactly a
  // Collider* and a Rigidbody*. A null collider leaves the object and transform null too.
  out.collider = static_cast<Collider*>(h.colliderUser);
  out.rigidbody = static_cast<Rigidbody*>(h.bodyUser);
  out.gameObject = out.collider ? out.collider->gameObject() : nullptr;
  out.transform = out.gameObject ? out.gameObject->transform() : nullptr;
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.distance;
  return out;
}
}  // namespace

bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
             bool hitTriggers) {
  PhysicsHit h;
  // On a miss the caller's hit keeps its old contents, so it should be read after a true result.
  // The other single-hit queries behave the same way.
  if (!world().raycast(origin, direction, maxDistance, filter(layerMask, hitTriggers), h)) return false;
  hit = convert(h);
  return true;
}

bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, bool hitTriggers) {
  RaycastHit hit;
  return raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                                   bool hitTriggers) {
  std::vector<RaycastHit> out;
  // Keeps the order in which the world returns its hits; no sorting happens here.
  for (const PhysicsHit& h : world().raycastAll(origin, direction, maxDistance, filter(layerMask, hitTriggers)))
    out.push_back(convert(h));
  return out;
}

bool linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, int layerMask, bool hitTriggers) {
  PhysicsHit h;
  if (!world().linecast(from, to, filter(layerMask, hitTriggers), h)) return false;
  hit = convert(h);
  return true;
}

bool linecast(const Vec3& from, const Vec3& to, int layerMask, bool hitTriggers) {
  RaycastHit hit;
  return linecast(from, to, hit, layerMask, hitTriggers);
}

std::vector<Collider*> overlapSphere(const Vec3& centre, float radius, int layerMask, bool hitTriggers) {
  std::vector<Collider*> out;
  // Hits without a collider component are dropped, so callers can use each returned pointer
  // without a null check.
  for (const PhysicsHit& h : world().overlapSphere(centre, radius, filter(layerMask, hitTriggers)))
    if (h.colliderUser) out.push_back(static_cast<Collider*>(h.colliderUser));
  return out;
}

bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                int layerMask, bool hitTriggers) {
  PhysicsHit h;
  if (!world().sphereCast(origin, radius, direction, maxDistance, filter(layerMask, hitTriggers), h)) return false;
  hit = convert(h);
  return true;
}

bool capsuleCast(const Vec3& p1, const Vec3& p2, float radius, const Vec3& direction, RaycastHit& hit,
                 float maxDistance, int layerMask, bool hitTriggers) {
  PhysicsHit h;
  if (!world().capsuleCast(p1, p2, radius, direction, maxDistance, filter(layerMask, hitTriggers), h)) return false;
  hit = convert(h);
  return true;
}

Vec3 gravity() { return world().gravity(); }
void setGravity(const Vec3& g) { world().setGravity(g); }
void ignoreLayerCollision(int a, int b, bool ignore) { world().ignoreLayerCollision(a, b, ignore); }

}  // namespace engine::Physics
