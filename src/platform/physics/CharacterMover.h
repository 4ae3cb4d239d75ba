#pragma once
// Sweep-and-slide movement of a character capsule: lift by the step offset, slide sideways,
// settle down; steep surfaces act as walls, and a step onto one is taken back.
#include <vector>

#include "platform/physics/PhysicsWorldImpl.h"

namespace engine {

class CharacterMover {
 public:
  CharacterMover(PhysicsWorld::Impl& world, ColliderRec& character, std::vector<CharacterHit>* hits);

  /// Moves by `motion`; returns CollisionFlags and updates position, velocity and grounded.
  int move(const glm::vec3& motion, float dt);

 private:
  enum class Pass { Up, Side, Down };
  struct Sweep {
    bool hit = false;
    float distance = 0.0f;
    glm::vec3 point{0.0f}, normal{0.0f};
    const btCollisionObject* object = nullptr;
    int part = -1;
  };
  struct Result {
    glm::vec3 position{0.0f};
    int flags = 0;
    bool landedWalkable = false;
    bool landedSteep = false;
    float landedAt = 0.0f;  // height of the last steep contact of the down pass
    std::size_t hitCount = 0;
    bool blocked = false;   // the side pass met a wall
  };

  Result attempt(const glm::vec3& start, const glm::vec3& motion, float stepUp);
  float slide(glm::vec3& pos, const glm::vec3& motion, Pass pass, Result& r);
  /// Sweeps the capsule; a vertical pass sweeps only its leading end sphere, which is all
  /// that can meet anything new when moving straight up or down, and is much cheaper.
  Sweep sweep(const glm::vec3& from, const glm::vec3& delta, Pass pass) const;
  bool walkable(const glm::vec3& normal) const;
  /// Walkable, and no higher above the feet we started from than a step.
  bool standable(const Sweep& s) const;
  bool groundBelowWalkable(const glm::vec3& pos) const;
  void record(const Sweep& s, const glm::vec3& dir);
  /// Pushes `pos` out of what the capsule overlaps (only the static level with `staticOnly`).
  void recover(glm::vec3& pos, bool staticOnly, int passes);
  /// Moves `pos` out of any static box it stands inside.
  void leaveStaticBoxes(glm::vec3& pos);
  void place(const glm::vec3& pos);

  PhysicsWorld::Impl& world_;
  ColliderRec& rec_;
  CharacterState& state_;
  std::vector<CharacterHit>* hits_;
  std::vector<CharacterHit> scratch_;
  float travelled_ = 0.0f;
  float feet_ = 0.0f;  // bottom of the capsule when the move began
};

}  // namespace engine
