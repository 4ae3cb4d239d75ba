#pragma once
// Plain value types of the physics world: shapes, bodies, hits, contacts. Bullet stays behind
// PhysicsWorld; everything here is GLM.
#include <cstdint>
#include <memory>
#include <vector>

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

/// Handle of a body, collider or joint in a PhysicsWorld; 0 is "none". Never reused.
using PhysicsId = std::uint32_t;
inline constexpr PhysicsId kNoPhysicsId = 0;

struct PhysicsPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct TriangleMeshData {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

/// A collider's shape in its object's frame; `scale` is the object's scale, applied here.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};      // box, full extents
  float radius = 0.5f;       // sphere, capsule
  float height = 2.0f;       // capsule, end to end
  int direction = 1;         // capsule axis: 0 x, 1 y, 2 z
  std::shared_ptr<const TriangleMeshData> mesh;
  bool convex = false;       // a mesh on a moving body is always used as its convex hull
  glm::vec3 scale{1.0f};
};

/// The rig a collider or body belongs to (0: none): a trigger never pairs with anything of its
/// own rig, so a character's trigger does not keep checking its own limbs.
using RigKey = std::uintptr_t;

struct ColliderDesc {
  ShapeDesc shape;
  bool isTrigger = false;
  int layer = 0;
  RigKey rig = 0;
  void* user = nullptr;
};

enum class BodyType { Dynamic, Kinematic };

struct BodyDesc {
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  bool useGravity = true;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  int layer = 0;
  RigKey rig = 0;
  void* user = nullptr;
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Which colliders a query sees: a bit per layer, and whether triggers count.
struct QueryFilter {
  std::uint32_t layerMask = 0xFFFFFFFFu;
  bool hitTriggers = true;
};

struct PhysicsHit {
  PhysicsId collider = kNoPhysicsId;
  PhysicsId body = kNoPhysicsId;
  void* colliderUser = nullptr;
  void* bodyUser = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

enum class ContactType { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// One contact change between colliders a and b. `point`, `normal` (pointing from b towards a)
/// and `relativeVelocity` (b's velocity minus a's, before the step) are seen from a.
struct ContactEvent {
  ContactType type = ContactType::TriggerEnter;
  PhysicsId a = kNoPhysicsId;
  PhysicsId b = kNoPhysicsId;
  void* userA = nullptr;
  void* userB = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 relativeVelocity{0.0f};
};

/// Where a character move touched something.
enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

struct CharacterDesc {
  float radius = 0.5f;
  float height = 2.0f;
  glm::vec3 center{0.0f};
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;
  int layer = 0;
  void* user = nullptr;
};

struct CharacterHit {
  PhysicsId collider = kNoPhysicsId;
  void* colliderUser = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  glm::vec3 moveDirection{0.0f};
  float moveLength = 0.0f;
};

struct HingeDesc {
  PhysicsId bodyA = kNoPhysicsId;
  PhysicsId bodyB = kNoPhysicsId;  // none: fixed to the world
  glm::vec3 anchor{0.0f};          // world space
  glm::vec3 axis{1.0f, 0.0f, 0.0f};
  bool useLimits = false;
  float minAngle = 0.0f;           // degrees
  float maxAngle = 0.0f;
};

struct ConeTwistDesc {
  PhysicsId bodyA = kNoPhysicsId;
  PhysicsId bodyB = kNoPhysicsId;
  glm::vec3 anchor{0.0f};
  glm::vec3 twistAxis{0.0f, 1.0f, 0.0f};
  float swing1 = 45.0f;            // degrees
  float swing2 = 45.0f;
  float twist = 30.0f;
};

}  // namespace engine
