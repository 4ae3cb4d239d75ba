/*
 * Moves a capsule through a Bullet world by sweeping it and sliding along what it meets. move()
 * first pushes the capsule out of overlaps, then runs attempt(), which splits the motion into up,
 * side and down passes of slide(). If the side pass of a grounded character is blocked, a second
 * attempt raised by the step offset competes with the plain one. move() must set feet_ and
 * travelled_ before the first attempt, because standable() measures step height from feet_ and
 * record() stores travelled_ with each hit.
 */
#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/physics/BulletConvert.h"

namespace engine {
namespace {

// What a character collides with: solid objects on layers its layer collides with.
bool blocks(const btCollisionObject* o, const btCollisionObject* self, const LayerCollisionMatrix& layers, int layer) {
  if (o == self || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
  auto* owner = static_cast<const PhysicsOwner*>(o->getUserPointer());
  // An object without an owner has no layer to test, so it blocks whatever the character's layer
  // is.
  return !owner || layers.collides(layer, owner->layer);
}

// Keeps the nearest hit that opposes the sweep. dir must be a unit vector, since the facing test
// below compares a cosine.
struct CapsuleSweep : btCollisionWorld::ConvexResultCallback {
  CapsuleSweep(const btCollisionObject* s, const LayerCollisionMatrix& l, int layer, const btVector3& d)
      : self(s), layers(l), layer(layer), dir(d) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(static_cast<btCollisionObject*>(proxy->m_clientObject), self, layers, layer);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Returning the closest fraction so far leaves the search range as it was, so a skipped
    // surface does not hide one behind it.
    if (n.dot(dir) > -1e-3f) return m_closestHitFraction;  // a surface we are moving away from or along
    m_closestHitFraction = r.m_hitFraction;
    object = r.m_hitCollisionObject;
    part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    normal = n;
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
  const btCollisionObject* self;
  const LayerCollisionMatrix& layers;
  int layer;
  btVector3 dir;
  const btCollisionObject* object = nullptr;
  int part = -1;
  btVector3 normal{0, 0, 0}, point{0, 0, 0};
};

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
  GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* s, const LayerCollisionMatrix& l, int layer)
      : ClosestRayResultCallback(from, to), self(s), layers(l), layer(layer) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return blocks(static_cast<btCollisionObject*>(proxy->m_clientObject), self, layers, layer);
  }
  const btCollisionObject* self;
  const LayerCollisionMatrix& layers;
  int layer;
};

struct Penetration : btCollisionWorld::ContactResultCallback {
  Penetration(const btCollisionObject* s, const LayerCollisionMatrix& l, int layer, bool staticOnly)
      : self(s), layers(l), layer(layer), staticOnly(staticOnly) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (staticOnly && !o->isStaticObject()) return false;
    return blocks(o, self, layers, layer);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const btScalar d = cp.getDistance();
    if (d >= 0) return 0;
    // Bullet's normal points from B towards A, so it is flipped when the character is B. The
    // distance is negative in an overlap: -0.02 adds a push of 0.02 along n.
    const btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    push += n * (-d);
    found = true;
    return 0;
  }
  const btCollisionObject* self;
  const LayerCollisionMatrix& layers;
  int layer;
  bool staticOnly;
  btVector3 push{0, 0, 0};
  bool found = false;
};

constexpr int kRecoveryPasses = 3;
constexpr int kStaticRecoveryPasses = 6;

bool finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

CharacterMover::CharacterMover(PhysicsWorld::Impl& world, ColliderRec& character, std::vector<CharacterHit>* hits)
    : world_(world), rec_(character), state_(*character.character), hits_(hits) {}

bool CharacterMover::walkable(const glm::vec3& n) const {
  // With a limit of 45 a normal needs a y of about 0.707. The clamp keeps the cosine from going
  // negative, which would let overhangs count as walkable.
  const float limit = std::clamp(state_.desc.slopeLimit, 0.0f, 90.0f);
  return n.y >= std::cos(glm::radians(limit)) - 1e-4f;
}

bool CharacterMover::standable(const Sweep& s) const {
  // A gentle normal is not enough, because the rounded capsule can also get one from a high edge.
  // With feet_ at 1.0 and a step offset of 0.3, a contact at 1.3 can be stood on and one at 1.35
  // cannot.
  return walkable(s.normal) && s.point.y - feet_ <= std::max(state_.desc.stepOffset, 0.0f) + 1e-3f;
}

CharacterMover::Sweep CharacterMover::sweep(const glm::vec3& from, const glm::vec3& delta, Pass pass) const {
  Sweep out;
  const float len = glm::length(delta);
  // Too short to give a direction; the division by len below needs this exit.
  if (len < 1e-7f) return out;
  CapsuleSweep cb(rec_.object.get(), world_.layers, rec_.layer, bt::vec(delta / len));
  const btConvexShape* shape = state_.shape.get();
  glm::vec3 origin = from;
  // A purely vertical sweep casts only the end shape, started from the capsule's upper or lower
  // end. Slanted legs and the side pass need the whole capsule.
  if (pass != Pass::Side && std::fabs(delta.x) + std::fabs(delta.z) < 1e-6f) {
    shape = state_.end.get();
    origin.y += (pass == Pass::Up ? 1.0f : -1.0f) * state_.shape->getHalfHeight();
  }
  const btTransform a(btQuaternion::getIdentity(), bt::vec(origin)), b(btQuaternion::getIdentity(), bt::vec(origin + delta));
  world_.world.convexSweepTest(shape, a, b, cb);
  if (!cb.object) return out;
  out.hit = true;
  out.distance = cb.m_closestHitFraction * len;
  out.normal = bt::vec(cb.normal);
  const float nl = glm::length(out.normal);
  // A degenerate normal is replaced by one facing straight back along the sweep, so callers get a
  // unit vector.
  out.normal = nl > 1e-6f ? out.normal / nl : -delta / len;
  out.point = bt::vec(cb.point);
  out.object = cb.object;
  out.part = cb.part;
  return out;
}

bool CharacterMover::groundBelowWalkable(const glm::vec3& pos) const {
  const CharacterDesc& d = state_.desc;
  // Measured from the capsule's centre: height 2, step 0.3 and skin 0.08 give 1.48, which is 0.48
  // below the feet.
  const float reach = std::max(d.height * 0.5f, d.radius) + d.stepOffset + d.skinWidth + 0.1f;
  const btVector3 from = bt::vec(pos), to = bt::vec(pos - glm::vec3(0, reach, 0));
  GroundRay cb(from, to, rec_.object.get(), world_.layers, rec_.layer);
  world_.world.rayTest(from, to, cb);
  return cb.hasHit() && walkable(glm::normalize(bt::vec(cb.m_hitNormalWorld)));
}

void CharacterMover::record(const Sweep& s, const glm::vec3& dir) {
  if (!hits_) return;
  ColliderRec* c = world_.resolve(s.object, s.part);
  if (!c) return;
  for (const CharacterHit& h : *hits_)
    if (h.collider == c->id) return;
  hits_->push_back({c->id, c->desc.user, s.point, s.normal, dir, travelled_});
}

// Refreshes the broadphase box along with the transform, so other queries find the capsule here
// without waiting for a simulation step.
void CharacterMover::place(const glm::vec3& pos) {
  rec_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::vec(pos)));
  world_.world.updateSingleAabb(rec_.object.get());
}

// Repeats because leaving one object can push the capsule into another. A push on the last pass
// changes pos only; the sweeps start from pos, and move() places the object at its end.
void CharacterMover::recover(glm::vec3& pos, bool staticOnly, int passes) {
  for (int i = 0; i < passes; ++i) {
    place(pos);
    Penetration cb(rec_.object.get(), world_.layers, rec_.layer, staticOnly);
    world_.world.contactTest(rec_.object.get(), cb);
    if (!cb.found) return;
    const glm::vec3 push = bt::vec(cb.push);
    if (!finite(push) || glm::length(push) < 1e-5f) return;
    pos += push;
  }
}

void CharacterMover::leaveStaticBoxes(glm::vec3& pos) {
  // A capsule wholly inside a wall touches none of the merged mesh's faces: ask the boxes.
  std::uint32_t blocking = 0;
  // One bit per layer: colliding with layers 0 and 3 gives 9.
  for (int layer = 0; layer < 32; ++layer)
    if (world_.layers.collides(rec_.layer, layer)) blocking |= 1u << layer;
  const CharacterDesc& d = state_.desc;
  if (const auto out = world_.statics.sidewaysExit(pos, d.radius + std::max(d.skinWidth, 0.001f), blocking)) {
    pos = *out;
    place(pos);
  }
}

float CharacterMover::slide(glm::vec3& pos, const glm::vec3& motion, Pass pass, Result& r) {
  const float skin = std::max(state_.desc.skinWidth, 0.001f);
  glm::vec3 remaining = motion;
  float moved = 0.0f;
  for (int iter = 0; iter < 4; ++iter) {
    const float len = glm::length(remaining);
    const bool probe = pass == Pass::Down && iter == 0;  // even a zero move feels for the ground
    if (len < 1e-6f && !probe) break;
    const glm::vec3 dir = len >= 1e-6f ? remaining / len : glm::vec3(0, -1, 0);
    // Looks a skin width past the move to keep that gap. With len 0.10, skin 0.08 and a hit at
    // 0.12, the step is 0.04.
    const Sweep s = sweep(pos, dir * (len + skin), pass);
    if (!s.hit) {
      pos += remaining;
      moved += len;
      travelled_ += len;
      break;
    }
    // Settling down may also back off upwards to win the skin back after a close landing.
    const float step = std::clamp(s.distance - skin, pass == Pass::Down ? -skin : 0.0f, len);
    // Nearly touching: the next move() starts by resolving overlaps with moving bodies as well.
    if (s.distance < skin * 0.25f) state_.needsRecovery = true;
    pos += dir * step;
    moved += step;
    travelled_ += step;
    record(s, dir);
    glm::vec3 n = s.normal;
    if (pass == Pass::Up) {
      r.flags |= kCollidedAbove;
      break;
    }
    if (pass == Pass::Down) {
      r.flags |= n.y > 1e-3f ? kCollidedBelow : kCollidedSides;
      if (standable(s)) {
        r.landedWalkable = true;
        break;
      }
      // Not ground to rest on: the normal keeps its y here, so the rest of the fall slides down
      // the slope.
      if (n.y > 1e-3f) {
        r.landedSteep = true;
        r.landedAt = s.point.y;
      }
    } else {
      r.flags |= walkable(n) ? kCollidedBelow : (n.y < -0.1f ? kCollidedAbove : kCollidedSides);
      if (!standable(s)) {
        if (pass == Pass::Side) r.blocked = true;
        // Steep ground, or an edge higher than a step, is a wall: slide along it without climbing.
        n.y = 0.0f;
        const float nl = glm::length(n);
        // The normal was vertical, so no wall direction is left to slide along.
        if (nl < 1e-6f) break;
        n /= nl;
      }
    }
    remaining = dir * (len - step);
    // Removes the part that runs into the surface: (1, 0, 0) against n = (-0.6, 0, 0.8) leaves
    // (0.64, 0, 0.48).
    remaining -= glm::dot(remaining, n) * n;
    // Stops once the remainder no longer leads along the requested motion, which would otherwise
    // bounce the capsule back out of corners. It also ends a zero-length ground probe after one
    // sweep.
    if (glm::dot(remaining, motion) <= 1e-7f) break;
  }
  return moved;
}

CharacterMover::Result CharacterMover::attempt(const glm::vec3& start, const glm::vec3& motion, float stepUp) {
  Result r;
  r.hitCount = hits_ ? hits_->size() : 0;
  glm::vec3 pos = start;
  const float rise = std::max(motion.y, 0.0f);
  const float lifted = rise + stepUp > 0 ? slide(pos, glm::vec3(0, rise + stepUp, 0), Pass::Up, r) : 0.0f;
  slide(pos, glm::vec3(motion.x, 0, motion.z), Pass::Side, r);
  // Takes back only the lift actually gained beyond the requested rise. If a ceiling stops a 0.3
  // step at 0.1, the capsule comes down 0.1.
  const float fall = std::max(-motion.y, 0.0f) + std::max(0.0f, lifted - rise);
  slide(pos, glm::vec3(0, -fall, 0), Pass::Down, r);
  r.position = pos;
  return r;
}

int CharacterMover::move(const glm::vec3& motion, float dt) {
  // A NaN or infinite motion would spread into the stored position, so the state is left
  // untouched.
  if (!rec_.object || !finite(motion)) return kCollidedNone;
  const CharacterDesc& d = state_.desc;
  const glm::vec3 start = state_.position + d.center;
  glm::vec3 pos = start;
  if (state_.needsRecovery) {
    state_.needsRecovery = false;
    recover(pos, false, kRecoveryPasses);
  }
  // Whatever pushed the capsule (a body moving into it, a recovery from one), it never stays
  // inside the level's walls: sweeps that start inside a wall find nothing to stop them.
  recover(pos, true, kStaticRecoveryPasses);
  leaveStaticBoxes(pos);
  travelled_ = 0.0f;
  // A capsule shorter than its diameter is treated as a sphere, hence the larger of the two. Taken
  // after recovery, so step heights count from where the move really begins.
  feet_ = pos.y - std::max(d.height * 0.5f, d.radius);
  // Any recovery push is still kept, and grounded keeps its last value, so a character standing
  // still can step on its next move.
  if (glm::length(motion) < d.minMoveDistance) {
    place(pos);
    state_.position = pos - d.center;
    state_.velocity = glm::vec3(0.0f);
    return kCollidedNone;
  }
  const bool sideways = motion.x * motion.x + motion.z * motion.z > 1e-12f;
  // Stepping needs ground from the previous move and no upward motion, so a jump is not lifted
  // further.
  const float stepUp = state_.grounded && sideways && motion.y <= 0 ? std::max(d.stepOffset, 0.0f) : 0.0f;
  // Walk plainly first; only a wall in the way is worth the extra sweeps of a step.
  Result r = attempt(pos, motion, 0.0f);
  if (stepUp > 0 && r.blocked) {
    const std::size_t plainHits = hits_ ? hits_->size() : 0;
    const float plainTravel = travelled_;
    // The second attempt starts again from pos, so its hit distances must count from zero.
    travelled_ = 0.0f;
    Result stepped = attempt(pos, motion, stepUp);
    stepped.hitCount = r.hitCount;
    const bool climbedTooHigh = stepped.position.y - pos.y > stepUp + 1e-3f;
    // An edge can report a steep normal although the floor behind it is fine. A low landing is
    // therefore accepted when the ray straight down finds walkable ground.
    const bool onSteep = stepped.landedSteep && !stepped.landedWalkable &&
                         (stepped.landedAt - feet_ > stepUp + 1e-3f || !groundBelowWalkable(stepped.position));
    auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    // Height is left out of the comparison: a step is worth keeping only if it gains ground
    // sideways.
    const bool further = glm::length(flat(stepped.position - pos)) > glm::length(flat(r.position - pos)) + 1e-4f;
    if (!climbedTooHigh && !onSteep && further) {
      // Keep the step; its hits come after the plain attempt's, which are dropped.
      if (hits_) hits_->erase(hits_->begin() + static_cast<long>(r.hitCount), hits_->begin() + static_cast<long>(plainHits));
      r = stepped;
    } else {
      if (hits_) hits_->resize(plainHits);
      travelled_ = plainTravel;
    }
  }
  place(r.position);
  state_.position = r.position - d.center;
  // Measured from before recovery, so being pushed out of something shows up as velocity. A zero,
  // negative or non-finite dt gives zero.
  state_.velocity = dt > 0 && std::isfinite(dt) ? (r.position - start) / dt : glm::vec3(0.0f);
  // The down pass also sets this flag on ground too steep to stand on, so grounded does not imply
  // walkable.
  state_.grounded = (r.flags & kCollidedBelow) != 0;
  return r.flags;
}

}  // namespace engine
