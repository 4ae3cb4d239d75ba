#pragma once
// Turns the pairs touching after each step into enter/stay/exit events.
#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

class ContactTracker {
 public:
  /// A pair found touching this step; point/normal/velocity as in ContactEvent, seen from a.
  struct Touch {
    PhysicsId a = kNoPhysicsId;
    PhysicsId b = kNoPhysicsId;
    bool trigger = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 relativeVelocity{0.0f};
  };

  /// Compares `touches` (any order, duplicates allowed) with the last step's pairs and
  /// appends enter, stay and exit events in pair order.
  void update(std::vector<Touch>& touches, std::vector<ContactEvent>& out);
  /// Ends every pair that involves `collider` with an exit event.
  void endContactsOf(PhysicsId collider, std::vector<ContactEvent>& out);
  /// Pairs touching after the last update.
  std::size_t pairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    std::uint64_t key = 0;
    bool trigger = false;
  };
  static std::uint64_t keyOf(PhysicsId a, PhysicsId b) { return (std::uint64_t(a) << 32) | b; }
  static ContactEvent event(ContactType type, std::uint64_t key);

  std::vector<Pair> pairs_;  // sorted by key
};

}  // namespace engine
