#pragma once
#include "platform/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;
class CharacterController;

/// A collision as the receiving side sees it.
struct Collision {
  Collider* collider = nullptr;      // the other side
  Rigidbody* rigidbody = nullptr;    // the other side's body, if any
  GameObject* gameObject = nullptr;  // the other side's object
  Vec3 point{0.0f};
  Vec3 normal{0.0f};                 // pointing from the other side towards this one
  Vec3 relativeVelocity{0.0f};
};

/// A collider a character capsule touched while it moved.
struct ControllerColliderHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  Vec3 moveDirection{0.0f};
  float moveLength = 0.0f;
};

/// The closest hit of a query.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
};

}  // namespace engine
