#pragma once
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

class Engine;
class Collider;
class Rigidbody;
class CharacterController;

/// The engine's physics: one PhysicsWorld for the loaded scene, stepped in fixed steps, with
/// transforms synced both ways and contacts delivered after each step.
class PhysicsModule : public EngineModule {
 public:
  explicit PhysicsModule(Engine& engine);
  ~PhysicsModule() override;

  PhysicsWorld& world() { return *world_; }
  void fixedStep() override;
  void sceneLoaded() override;

  // Registration by the components.
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void add(CharacterController& c);
  void remove(CharacterController& c);
  /// Delivers contact changes to both sides' objects and bodies' objects.
  void deliver(const std::vector<ContactEvent>& events);
  /// Static level triangles (world space) for the navigation mesh.
  void staticTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const;

 private:
  void pushPoses();
  void pullPoses();
  Rigidbody* bodyFor(const Collider& c) const;

  Engine& engine_;
  std::unique_ptr<PhysicsWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<CharacterController*> characters_;
  std::vector<ContactEvent> events_;
};

}  // namespace engine
