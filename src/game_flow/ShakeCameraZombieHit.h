#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

/// A zombie's landed blow as the player feels it: camera shake, hand-sign overlay, hit sound.
class ShakeCameraZombieHit : public engine::Component {
 public:
  /// One is chosen at random for every blow.
  std::vector<engine::AssetRef<engine::AudioClip>> hitSounds;
  engine::Ref<engine::AudioSource> source;

  /// Shakes the camera, shows the hand sign and plays a hit sound (called from animation or
  /// scene events).
  void attackIndicator();

  static void reflect(engine::TypeBuilder<ShakeCameraZombieHit>& t);
};
