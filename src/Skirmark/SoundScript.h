#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace engine {
class AudioSource;
}

namespace Skirmark {

/// A soldier's voice: pained cries when hit and shouts when its shields break in cover; and the
/// sounds its clips time: a step at each foot's fall, the clicks of a reload.
class SoundScript : public engine::Component {
 public:
  std::vector<engine::AssetRef<engine::AudioClip>> damagedAudio;
  float oddsToPlayDamagedAudio = 0.3f;
  std::vector<engine::AssetRef<engine::AudioClip>> suppressedAudio;
  float oddsToPlaySuppressedAudio = 0.5f;
  engine::Ref<engine::AudioSource> audioSource;
  /// Seconds the voice stays quiet after speaking.
  float minTimeBetweenClips = 0.8f;
  /// Taken in turn at each "Footstep" event of the legs' clips.
  std::vector<engine::AssetRef<engine::AudioClip>> footstepAudio;
  float footstepVolume = 0.6f;
  /// Played at each "ReloadClick" event of the reload clip (magazine out, in, slapped home).
  engine::AssetRef<engine::AudioClip> reloadClickAudio;

  /// With the odds of its kind, plays one clip at random from the list.
  void PlayDamagedAudio();
  void PlaySuppressedAudio();
  void Footstep();
  void ReloadClick();
  /// Steps and clicks played so far.
  int eventSounds() const { return eventSounds_; }
  /// Clips played so far (a voice line counts once).
  int clipsPlayed() const { return played_; }

  static void reflect(engine::TypeBuilder<SoundScript>& t);
  void awake() override;

 private:
  void playFrom(const std::vector<engine::AssetRef<engine::AudioClip>>& clips, float odds);
  float lastPlayed_ = -1e9f;
  int played_ = 0;
  int eventSounds_ = 0;
  size_t nextStep_ = 0;
};

}  // namespace Skirmark
