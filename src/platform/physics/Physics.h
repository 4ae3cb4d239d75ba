/*
 * Lets game code ask what a ray, a segment or a moving shape would hit, and read or change gravity
 * and layer pairs. The overloads without a `RaycastHit` answer only yes or no.
 */
#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collision.h"

namespace engine {

/// Queries of the current engine's physics world. Masks have a bit per layer; triggers are hit
/// unless `hitTriggers` is false.
namespace Physics {
// All bits are set, so the default leaves out no layer. Layer 3 alone would be 1 << 3, which is 8.
inline constexpr int kDefaultMask = ~0;
bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = 1e4f,
             int layerMask = kDefaultMask, bool hitTriggers = true);
// The third argument picks the overload. A mask passed there would silently convert to a distance,
// so give the distance first.
bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance = 1e4f, int layerMask = kDefaultMask,
             bool hitTriggers = true);
std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = 1e4f,
                                   int layerMask = kDefaultMask, bool hitTriggers = true);
bool linecast(const Vec3& from, const Vec3& to, RaycastHit& hit, int layerMask = kDefaultMask,
              bool hitTriggers = true);
// The two points set the length, so the mask comes third here, unlike in raycast.
bool linecast(const Vec3& from, const Vec3& to, int layerMask = kDefaultMask, bool hitTriggers = true);
/// Every collider touching the sphere, nearest first.
std::vector<Collider*> overlapSphere(const Vec3& centre, float radius, int layerMask = kDefaultMask,
                                     bool hitTriggers = true);
bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance = 1e4f,
                int layerMask = kDefaultMask, bool hitTriggers = true);
bool capsuleCast(const Vec3& p1, const Vec3& p2, float radius, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = 1e4f, int layerMask = kDefaultMask, bool hitTriggers = true);
Vec3 gravity();
void setGravity(const Vec3& g);
void ignoreLayerCollision(int a, int b, bool ignore = true);
}  // namespace Physics

}  // namespace engine
