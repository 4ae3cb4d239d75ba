#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace engine {
class LineRenderer;
}

/// A bullet's streak: takes the two points its line was given when the shot was drawn (muzzle
/// and hit) and sends a short segment from the first to the second at bullet speed, then
/// removes its object when the segment has arrived. With `maxLive` streaks already in the air
/// a new one is dropped at once, so a blast of pellets shows a few, not one per pellet.
class Tracer : public engine::Component {
 public:
  /// Metres per second the streak travels.
  float speed = 400.0f;
  /// Length of the streak, metres.
  float length = 5.0f;
  /// Streaks in the air at once.
  int maxLive = 4;

  static void reflect(engine::TypeBuilder<Tracer>& t);
  void start() override;
  void onDisable() override;
  void update() override;

  /// Metres travelled from the muzzle so far.
  float travelled() const { return travelled_; }

 private:
  static engine::Registry<Tracer>& live();

  engine::Ref<engine::LineRenderer> line_;
  engine::Vec3 from_{0.0f}, to_{0.0f};
  float distance_ = 0.0f;
  float travelled_ = 0.0f;
};
