#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class ClipPlayer;
}  // namespace engine
class raycastfire;

/// The rifles' swing: shown for one strike, it plays a swing clip and strikes through the
/// shared firer a moment later.
class meleeWeapon : public engine::Component {
 public:
  engine::AssetRef<engine::AudioClip> attackSound;
  engine::Ref<engine::AudioSource> myAudioSource;
  /// Swing clips on this object's clip player, one drawn at random per strike.
  std::vector<std::string> attackAnims;
  engine::Ref<engine::Transform> rayfirer;
  /// Seconds from the start of the swing to the strike.
  float firedelay = 0.2f;

  static void reflect(engine::TypeBuilder<meleeWeapon>& t);
  void awake() override;

  /// One swing (named message "melee"); nothing while a swing plays.
  void melee();

 private:
  engine::Routine strikeAfter(float delay);

  engine::Ref<raycastfire> weaponfirer;
  engine::Ref<engine::ClipPlayer> myanimation;
};
