#pragma once
#include "platform/core/Component.h"

/// A spent case thrown from a gun, flown without a rigid body: it falls, bounces off what its
/// path meets, lies still a while, shrinks away and goes back to its pool (inactive).
class ShellCasing : public engine::Component {
 public:
  /// Metres per second squared downwards.
  float gravity = 9.81f;
  /// Share of the speed kept into a surface at a bounce; along it more is kept.
  float bounce = 0.3f;
  /// Seconds a case lies still before it shrinks away, and how long the shrinking takes.
  float restTime = 2.0f;
  float shrinkTime = 0.4f;
  /// Layers a case bounces off.
  int collideMask = 1 | (1 << 10);
  /// A flying case is not drawn within `nearDistance` of the main camera: that close, right
  /// by the lens, it would fill the view.
  float nearDistance = 1.2f;

  static void reflect(engine::TypeBuilder<ShellCasing>& t);
  void update() override;

  /// Starts a flight from `position`, turned by `rotation`, at `velocity` (m/s), spinning at
  /// `spin` (degrees per second about its own axes).
  void launch(const engine::Vec3& position, const engine::Quat& rotation, const engine::Vec3& velocity,
              const engine::Vec3& spin);
  /// True from launch until it has shrunk away.
  bool inUse() const { return gameObject()->activeSelf(); }
  /// True once it has come to rest on a surface.
  bool resting() const { return resting_; }
  int bounces() const { return bounces_; }

 private:
  void fly(float dt);
  void keepOutOfTheEye();
  void settle(float dt);

  engine::Vec3 velocity_{0.0f};
  engine::Vec3 spin_{0.0f};
  engine::Vec3 baseScale_{1.0f};
  bool scaleKnown_ = false;
  bool resting_ = false;
  int bounces_ = 0;
  float restAge_ = 0.0f;
  float age_ = 0.0f;
};
