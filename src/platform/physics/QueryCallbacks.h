/*
 * Filters and records the hits of Bullet ray, sweep and contact queries. Filtering has two stages:
 * needsCollision rejects whole objects by their owner's combined layer bits and trigger flag, then
 * addSingleResult finds out which part was hit and asks passesPart about that part. The
 * closest-hit callbacks keep one hit and shrink the search as they go, while RayAll and Overlap
 * collect lists. Results hold plain pointers to Bullet objects, so read them before the world
 * removes any.
 */
#pragma once
// Bullet result callbacks that apply our layer masks and trigger rule and remember which
// part of an object (compound child, mesh triangle) was hit.
#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine::query {

/// Cheap per-object test: any collider inside on a masked layer, triggers if wanted.
inline bool passesObject(const btCollisionObject* o, const QueryFilter& f) {
  // An object without an owner is refused here, which is why passesPart can use the owner pointer
  // unchecked. Call the two in that order.
  auto* owner = static_cast<const PhysicsOwner*>(o->getUserPointer());
  if (!owner || (owner->layerBits & f.layerMask) == 0) return false;
  return f.hitTriggers || !(owner->flags & kOwnerTrigger);
}

/// Exact test for the collider hit inside a body (children may sit on other layers).
inline bool passesPart(const PhysicsWorld::Impl& world, const btCollisionObject* o, int part, const QueryFilter& f) {
  auto* owner = static_cast<const PhysicsOwner*>(o->getUserPointer());
  if (owner->kind != OwnerKind::Body) return true;
  // A body's bits can cover several layers. With children on layers 3 and 5 and only bit 3 in the
  // mask, the body passes passesObject, but a hit on the layer 5 child is dropped here. The range
  // test comes before the shift because shifting by a negative or too large count is undefined.
  const ColliderRec* c = world.resolve(o, part);
  return c && c->layer >= 0 && c->layer < 32 && ((f.layerMask >> c->layer) & 1u);
}

// Bullet passes no shape info for a plain shape, which gives -1. For a compound it puts the child
// index in the triangle field.
inline int partOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

struct RayClosest : btCollisionWorld::RayResultCallback {
  RayClosest(const PhysicsWorld::Impl& w, const QueryFilter& f) : world(w), filter(f) {}
  // Replaces Bullet's own group and mask test, so the filter groups stored in the callback play no
  // part.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return passesObject(static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int p = partOf(r.m_localShapeInfo);
    // Returning the old fraction leaves the ray's reach as it was, so a masked part at 0.3 does
    // not hide an allowed one at 0.6.
    if (!passesPart(world, r.m_collisionObject, p, filter)) return m_closestHitFraction;
    // No comparison is needed: Bullet reports only hits nearer than this fraction, so lowering it
    // makes each accepted hit the closest so far.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    part = p;
    // Some shapes report the normal in the object's frame. It is a direction, so only the rotation
    // is applied, not the position.
    normal = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  const PhysicsWorld::Impl& world;
  QueryFilter filter;
  btVector3 normal{0, 0, 0};
  int part = -1;
};

struct RayAll : btCollisionWorld::RayResultCallback {
  struct Hit {
    const btCollisionObject* object;
    int part;
    btScalar fraction;
    btVector3 normal;
  };
  RayAll(const PhysicsWorld::Impl& w, const QueryFilter& f) : world(w), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return passesObject(static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int p = partOf(r.m_localShapeInfo);
    if (!passesPart(world, r.m_collisionObject, p, filter)) return m_closestHitFraction;
    // Set so that the base class's hasHit() works for this callback too.
    m_collisionObject = r.m_collisionObject;
    hits.push_back({r.m_collisionObject, p, r.m_hitFraction,
                    normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal});
    // The fraction is never lowered, so Bullet goes on to the end of the ray. Hits are stored in
    // the order Bullet finds them, not by distance, and one mesh can add several.
    return m_closestHitFraction;
  }
  const PhysicsWorld::Impl& world;
  QueryFilter filter;
  std::vector<Hit> hits;
};

struct SweepClosest : btCollisionWorld::ConvexResultCallback {
  SweepClosest(const PhysicsWorld::Impl& w, const QueryFilter& f) : world(w), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return passesObject(static_cast<btCollisionObject*>(proxy->m_clientObject), filter);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int p = partOf(r.m_localShapeInfo);
    if (!passesPart(world, r.m_hitCollisionObject, p, filter)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    object = r.m_hitCollisionObject;
    part = p;
    // Bullet gives this point in world space despite its name, so unlike the normal it needs no
    // conversion.
    point = r.m_hitPointLocal;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  const PhysicsWorld::Impl& world;
  QueryFilter filter;
  const btCollisionObject* object = nullptr;
  int part = -1;
  btVector3 point{0, 0, 0}, normal{0, 0, 0};
};

struct Overlap : btCollisionWorld::ContactResultCallback {
  struct Hit {
    const btCollisionObject* object;
    int part;
    btVector3 point, normal;
  };
  Overlap(const PhysicsWorld::Impl& w, const QueryFilter& f, const btCollisionObject* self)
      : world(w), filter(f), query(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // The query object may itself be in the world and must not report itself.
    return o != query && passesObject(o, filter);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet can also report points where the shapes are still apart. A gap of up to 0.0001 counts
    // as touching; negative distances are penetration.
    if (cp.getDistance() > 1e-4f) return 0;
    // Bullet may swap the two objects of a pair, so the side of the query object is worked out for
    // each point.
    const bool queryIsA = w0->getCollisionObject() == query;
    const btCollisionObject* other = queryIsA ? w1->getCollisionObject() : w0->getCollisionObject();
    const int p = queryIsA ? index1 : index0;
    if (!passesPart(world, other, p, filter)) return 0;
    // The stored point lies on the other object's surface. Bullet's normal points from B towards
    // A, so it is flipped when the query is B; the stored normal then points from the other object
    // towards the query in both cases.
    hits.push_back({other, p, queryIsA ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA(),
                    queryIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB});
    return 0;
  }
  const PhysicsWorld::Impl& world;
  QueryFilter filter;
  const btCollisionObject* query;
  std::vector<Hit> hits;
};

}  // namespace engine::query
