#pragma once
// Measures how fast feet slide while they are down: what a walking body's clips must keep near
// zero in the world, whatever the pace.
#include <algorithm>
#include <initializer_list>
#include <map>

#include "platform/core/Transform.h"

namespace engine::test {

class PlantedFeet {
 public:
  /// An ankle below `ground` (its standing height and a little) counts as a foot on the ground.
  explicit PlantedFeet(float ground) : ground_(ground) {}

  /// Takes the feet's places one frame of `dt` seconds after the last.
  void sample(std::initializer_list<Transform*> feet, float dt) {
    for (Transform* foot : feet) {
      const Vec3 at = foot->position();
      auto was = last_.find(foot);
      if (was != last_.end() && at.y < ground_ && was->second.y < ground_) {
        const Vec3 v = (at - was->second) / dt;
        worst_ = std::max(worst_, glm::length(Vec3(v.x, 0.0f, v.z)));
        ++planted_;
      }
      last_[foot] = at;
    }
  }

  /// Foot-frames spent on the ground, and the fastest a planted foot moved (m/s).
  int planted() const { return planted_; }
  float worst() const { return worst_; }

 private:
  float ground_;
  std::map<Transform*, Vec3> last_;
  int planted_ = 0;
  float worst_ = 0.0f;
};

}  // namespace engine::test
