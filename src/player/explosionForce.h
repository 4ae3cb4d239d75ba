#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

/// The blast a grenade or barrel leaves behind: a sound, a push on the rigid bodies around it,
/// and damage to soldiers' hit boxes, zombies, explosives and the player within `radius`.
class explosionForce : public engine::Component {
 public:
  float radius = 5.0f;
  /// Strength of the push.
  float power = 200.0f;
  /// Lifetime of the explosion object, seconds.
  float waitTime = 5.0f;
  float damage = 150.0f;
  /// At least two; element 0 is the one played last and is never picked twice in a row.
  std::vector<engine::AssetRef<engine::AudioClip>> explodeSounds;
  /// Euler angles the explosion is turned to (the scorch and smoke face up).
  engine::Vec3 myrotation{0.0f};

  static void reflect(engine::TypeBuilder<explosionForce>& t);
  void start() override;

 private:
  void playBlastSound();
  void blast();
  void strike(engine::Collider* collider);

  engine::Ref<engine::AudioSource> myaudio;
};
