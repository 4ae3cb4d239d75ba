#pragma once
#include <map>
#include <vector>

#include "front_end/AudioPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

/// The sound manager of a level scene: the music source and the pooled one-shot sounds.
class SoundController : public engine::Component {
 public:
  static engine::Ref<SoundController> localInstance;
  /// The cached sound manager, looked up in the scene when none is cached.
  static SoundController* instance();

  /// The music source (also voice lines and clicks); the level switches it off at victory.
  engine::Ref<engine::AudioSource> audioMusic;
  std::vector<AudioPool> pool;

  /// Plays the pool registered for `audioType`; a type without a pool is logged and skipped.
  void PlayFromPool(AudioType audioType);
  /// Music volume (0 or 1 from the toggles) onto the music source.
  void MusicVolumeChanged(float newVolume);
  /// Effects volume onto every pooled source.
  void SfxVolumeChanged(int newVolume);

  static void reflect(engine::TypeBuilder<SoundController>& t);
  void awake() override;

 private:
  void buildPools();

  std::map<AudioType, AudioPool*> audioList;
};
