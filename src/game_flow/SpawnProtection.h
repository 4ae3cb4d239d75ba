#pragma once
#include "platform/core/Component.h"

/// A fresh arrival in team deathmatch cannot be hurt for a few seconds, so that nobody is shot
/// the moment they appear: a soldier's shields swallow every hit, the player's hit points are
/// held full. The protection ends by itself.
class SpawnProtection : public engine::Component {
 public:
  /// Seconds of protection left.
  float remaining = 0.0f;

  /// Protects `target` (a soldier or the player) for `seconds` from now, or from its wake when
  /// it has not woken yet.
  static void grant(engine::GameObject& target, float seconds);
  /// True while `target` is protected.
  static bool active(const engine::GameObject& target);

  static void reflect(engine::TypeBuilder<SpawnProtection>& t);
  void start() override;
  void update() override;

 private:
  void shieldSoldier(bool on);
  void holdPlayer() const;

  bool begun_ = false;
  bool shielding_ = false;
  bool blockedBefore_ = false;
};
