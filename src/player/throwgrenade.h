#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
class ClipPlayer;
}  // namespace engine
class weaponselector;

/// The hand that throws: shown by the weapons for one throw, it launches the grenade template
/// forward and a little up, spending a grenade from the inventory as it lets go.
class throwgrenade : public engine::Component {
 public:
  float throwforce = 200.0f;
  /// Seconds from the throw to the grenade leaving the hand.
  float ejectdelay = 1.0f;
  float lastLaunch = 0.0f;
  engine::Ref<engine::GameObject> projectile;
  engine::AssetRef<engine::AudioClip> throwSound;
  engine::Ref<engine::AudioSource> myAudioSource;
  /// The player object; found by name when unset.
  engine::Ref<engine::GameObject> player;

  static void reflect(engine::TypeBuilder<throwgrenade>& t);
  void awake() override;

  /// One throw (named message "throwstuff"); nothing while a throw plays or with no grenades.
  void throwstuff();

 private:
  engine::Routine launch(float delay);

  engine::Ref<weaponselector> inventory;
  engine::Ref<engine::ClipPlayer> myanimation;
};
