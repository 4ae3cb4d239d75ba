// Ray, line, overlap and sweep queries of PhysicsWorld.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryCallbacks.h"

namespace engine {
namespace {

// Longer rays lose precision in single-float Bullet; nothing in a level is further away.
constexpr float kMaxQueryDistance = 10000.0f;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Normalised direction and a usable distance, or false when the query cannot hit anything.
bool prepare(const glm::vec3& origin, const glm::vec3& direction, float& maxDistance, glm::vec3& dir) {
  // NaN needs its own test because it compares false with 0. An infinite distance is accepted and
  // cut to the limit below.
  if (!finite(origin) || !finite(direction) || std::isnan(maxDistance) || maxDistance <= 0) return false;
  const float len = glm::length(direction);
  // A zero direction has no heading, and dividing by its length would produce NaNs.
  if (len < 1e-8f) return false;
  dir = direction / len;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

// Turns a Bullet object and part into a collider hit. If they resolve to no collider, the id stays
// kNoPhysicsId, which the callers treat as a miss.
PhysicsHit makeHit(const PhysicsWorld::Impl& w, const btCollisionObject* o, int part, const glm::vec3& point,
                   const glm::vec3& normal, float distance) {
  PhysicsHit h;
  if (const ColliderRec* c = w.resolve(o, part)) {
    h.collider = c->id;
    h.colliderUser = c->character ? c->character->desc.user : c->desc.user;
    h.body = c->body;
    if (const BodyRec* b = w.body(c->body)) h.bodyUser = b->desc.user;
  }
  h.point = point;
  const float nl = glm::length(normal);
  // A degenerate normal becomes zero instead of being divided by almost nothing.
  h.normal = nl > 1e-8f ? normal / nl : glm::vec3(0.0f);
  h.distance = distance;
  return h;
}

void sortHits(std::vector<PhysicsHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const PhysicsHit& a, const PhysicsHit& b) {
    // Equal distances are ordered by id, so ties come out the same way each time.
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
  });
}

}  // namespace

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           const QueryFilter& filter, PhysicsHit& hit) {
  glm::vec3 dir;
  if (!prepare(origin, direction, maxDistance, dir)) return false;
  Impl& I = *impl_;
  // Flushed first so that the ray meets the world with pending changes applied.
  I.flush();
  const btVector3 from = bt::vec(origin), to = bt::vec(origin + dir * maxDistance);
  query::RayClosest cb(I, filter);
  I.world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  const float f = cb.m_closestHitFraction;
  // The direction has unit length, so the hit fraction scales directly to a distance: 0.25 of a 40
  // unit ray is 10.
  hit = makeHit(I, cb.m_collisionObject, cb.part, bt::vec(from.lerp(to, f)), bt::vec(cb.normal), f * maxDistance);
  return hit.collider != kNoPhysicsId;
}

std::vector<PhysicsHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, const QueryFilter& filter) {
  std::vector<PhysicsHit> out;
  glm::vec3 dir;
  if (!prepare(origin, direction, maxDistance, dir)) return out;
  Impl& I = *impl_;
  I.flush();
  const btVector3 from = bt::vec(origin), to = bt::vec(origin + dir * maxDistance);
  query::RayAll cb(I, filter);
  I.world.rayTest(from, to, cb);
  std::map<PhysicsId, PhysicsHit> nearest;  // a mesh reports each triangle; keep a collider's first
  for (const auto& h : cb.hits) {
    PhysicsHit ph = makeHit(I, h.object, h.part, bt::vec(from.lerp(to, h.fraction)), bt::vec(h.normal),
                            h.fraction * maxDistance);
    if (ph.collider == kNoPhysicsId) continue;
    auto it = nearest.find(ph.collider);
    if (it == nearest.end() || ph.distance < it->second.distance) nearest[ph.collider] = ph;
  }
  for (auto& [id, h] : nearest) out.push_back(h);
  // The map is ordered by id, so the hits still have to be sorted by distance.
  sortHits(out);
  return out;
}

// Passes the segment on as a ray of its own length. Equal end points give length 0 and no hit, and
// a segment beyond the query limit is cut short.
bool PhysicsWorld::linecast(const glm::vec3& a, const glm::vec3& b, const QueryFilter& filter, PhysicsHit& hit) {
  return raycast(a, b - a, glm::length(b - a), filter, hit);
}

std::vector<PhysicsHit> PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, const QueryFilter& filter) {
  std::vector<PhysicsHit> out;
  if (!finite(centre) || !std::isfinite(radius) || radius < 0) return out;
  Impl& I = *impl_;
  I.flush();
  // A radius of 0 is allowed and tests a tiny sphere, in effect a point.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is not added to the world; it lives only for this test.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::vec(centre)));
  query::Overlap cb(I, filter, &probe);
  I.world.contactTest(&probe, cb);
  std::map<PhysicsId, PhysicsHit> nearest;
  for (const auto& h : cb.hits) {
    const glm::vec3 p = bt::vec(h.point);
    // Distance runs from the sphere's centre to the contact point. When a collider reports several
    // contacts, the closest one is kept.
    PhysicsHit ph = makeHit(I, h.object, h.part, p, bt::vec(h.normal), glm::length(p - centre));
    if (ph.collider == kNoPhysicsId) continue;
    auto it = nearest.find(ph.collider);
    if (it == nearest.end() || ph.distance < it->second.distance) nearest[ph.collider] = ph;
  }
  for (auto& [id, h] : nearest) out.push_back(h);
  sortHits(out);
  return out;
}

namespace {

// Both ends share one rotation, so the shape slides without turning. The resulting distance is how
// far the shape travels, not how far away the contact point is: a sphere of radius 1 swept 10
// units at a wall 6 away stops at about fraction 0.5, distance 5.
bool sweep(PhysicsWorld::Impl& I, const btConvexShape& shape, const btQuaternion& rotation, const glm::vec3& origin,
           const glm::vec3& dir, float maxDistance, const QueryFilter& filter, PhysicsHit& hit) {
  I.flush();
  const btTransform from(rotation, bt::vec(origin)), to(rotation, bt::vec(origin + dir * maxDistance));
  query::SweepClosest cb(I, filter);
  I.world.convexSweepTest(&shape, from, to, cb);
  if (!cb.object) return false;
  hit = makeHit(I, cb.object, cb.part, bt::vec(cb.point), bt::vec(cb.normal), cb.m_closestHitFraction * maxDistance);
  return hit.collider != kNoPhysicsId;
}

}  // namespace

bool PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              const QueryFilter& filter, PhysicsHit& hit) {
  glm::vec3 dir;
  if (!prepare(origin, direction, maxDistance, dir) || !std::isfinite(radius)) return false;
  btSphereShape sphere(std::max(radius, 1e-4f));
  return sweep(*impl_, sphere, btQuaternion::getIdentity(), origin, dir, maxDistance, filter, hit);
}

bool PhysicsWorld::capsuleCast(const glm::vec3& p1, const glm::vec3& p2, float radius, const glm::vec3& direction,
                               float maxDistance, const QueryFilter& filter, PhysicsHit& hit) {
  glm::vec3 dir;
  if (!finite(p2) || !prepare(p1, direction, maxDistance, dir) || !std::isfinite(radius)) return false;
  // `p1` and `p2` are the centres of the end spheres, and their distance is what Bullet takes as
  // the capsule's height. Points 2 apart with radius 0.5 make a capsule 3 long.
  const glm::vec3 axis = p2 - p1;
  const float len = glm::length(axis);
  // Bullet's capsule lies along y, so y is turned onto the axis. Coinciding points have no axis;
  // they keep the identity rotation and sweep a sphere.
  const glm::quat q = len > 1e-6f ? glm::rotation(glm::vec3(0, 1, 0), axis / len) : glm::quat(1, 0, 0, 0);
  btCapsuleShape capsule(std::max(radius, 1e-4f), len);
  return sweep(*impl_, capsule, bt::quat(q), (p1 + p2) * 0.5f, dir, maxDistance, filter, hit);
}

}  // namespace engine
