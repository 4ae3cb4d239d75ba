#pragma once
// Internal state of PhysicsWorld, shared by its source files. Not for use outside physics/.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsOwner.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeBuilder.h"
#include "platform/physics/StaticGeometry.h"

namespace engine {

struct CharacterState {
  CharacterDesc desc;
  std::unique_ptr<btCapsuleShape> shape;
  std::unique_ptr<btSphereShape> end;  // one end of the capsule, for purely vertical sweeps
  glm::vec3 position{0.0f};  // the object's position; the capsule sits at position + centre
  glm::vec3 velocity{0.0f};
  bool grounded = false;
  bool needsRecovery = true;  // after a teleport or a move that ended inside the skin
};

enum class Placement { None, Merged, Standalone, Child, Character };

struct ColliderRec : PhysicsOwner {
  PhysicsId id = kNoPhysicsId;
  ColliderDesc desc;
  PhysicsPose pose;            // the collider object's world pose
  PhysicsPose localToBody;     // shape pose relative to its body
  bool localValid = false;     // localToBody is current; else derive it from pose
  bool enabled = true;
  // Static boxes and meshes placed while a scene loads share the merged tree; one that turns
  // static later (its body went away) stays an object of its own, so the tree is not rebuilt.
  bool mergeable = true;
  Placement place = Placement::None;
  BuiltShape shape;
  std::unique_ptr<btCollisionObject> object;  // standalone colliders and characters
  int childIndex = -1;
  std::unique_ptr<CharacterState> character;
};

struct BodyRec : PhysicsOwner {
  PhysicsId id = kNoPhysicsId;
  BodyDesc desc;
  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<PhysicsId> colliders;  // every collider that moves with the body
  std::vector<PhysicsId> children;   // compound child index -> collider
  std::vector<PhysicsId> joints;
  bool dirty = true;
  bool inWorld = false;
  glm::vec3 preStepVelocity{0.0f};
};

struct JointRec {
  std::unique_ptr<btTypedConstraint> constraint;
  PhysicsId a = kNoPhysicsId;
  PhysicsId b = kNoPhysicsId;
};

/// Lets Bullet pair only what our contact rules and the layer matrix want.
struct OwnerPairFilter : btOverlapFilterCallback {
  const LayerCollisionMatrix* layers = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape emptyShape;
  LayerCollisionMatrix layers;
  OwnerPairFilter pairFilter;

  PhysicsId nextId = 1;
  std::unordered_map<PhysicsId, std::unique_ptr<BodyRec>> bodies;
  std::map<PhysicsId, std::unique_ptr<ColliderRec>> colliders;  // ordered: stable rebuilds
  std::map<PhysicsId, JointRec> joints;
  StaticGeometry statics{world};
  bool staticsDirty = false;
  std::size_t staticRebuilds = 0;
  ContactTracker tracker;
  std::vector<ContactTracker::Touch> touches;

  BodyRec* body(PhysicsId id) const;
  ColliderRec* collider(PhysicsId id) const;
  /// The collider behind a Bullet object and the part index Bullet reported for it.
  ColliderRec* resolve(const btCollisionObject* object, int part) const;
  /// Linear velocity an object had before the current step.
  glm::vec3 velocityOf(const PhysicsOwner* owner) const;

  void flush();
  void place(ColliderRec& c);
  void unplace(ColliderRec& c, std::vector<ContactEvent>& ended);
  void rebuildBody(BodyRec& b);
  void rebuildStatics();
  void applyMassProps(BodyRec& b);
  void refreshAttached(BodyRec& b);
  void syncAttachedTriggers();
  void collectTouches();
  void addObject(btCollisionObject* object, bool moving);
  void destroyJointsOf(BodyRec& b);
  /// The body, rebuilt first if colliders changed, so mass and shape are current.
  BodyRec* liveBody(PhysicsId id);
  /// Shape pose relative to the body, kept across rebuilds while the body moves.
  btTransform localOf(ColliderRec& c, const BodyRec& b);
};

}  // namespace engine
