#pragma once
#include <map>
#include <vector>

#include "front_end/AudioPool.h"
#include "front_end/ModeMusic.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

/// The sound manager of a level scene: the music source (also voice lines and clicks), the
/// pooled one-shot sounds by AudioType, and the effects switch, which silences the pools, the
/// listed sources and every other effect source of the game through the effects volume.
class SoundController : public engine::Component {
 public:
  static engine::Ref<SoundController> localInstance;
  /// The cached sound manager, looked up in the scene when none is cached.
  static SoundController* instance();

  /// The music source (also voice lines and clicks); the level switches it off at victory.
  engine::Ref<engine::AudioSource> audioMusic;
  /// Further effect sources whose volume follows the effects switch.
  std::vector<engine::Ref<engine::AudioSource>> gameAudioSources;
  std::vector<AudioPool> pool;
  std::vector<engine::AssetRef<engine::AudioClip>> clickAudioClips;
  /// The music of each mode the scene serves; the music source's own clip for any other.
  std::vector<ModeMusic> modeMusic;
  /// Radio lines of the campaign, one every 15 to 39 seconds.
  std::vector<engine::AssetRef<engine::AudioClip>> campaignVoices;

  /// Plays the pool registered for `audioType`; a type without a pool is logged and skipped.
  void PlayFromPool(AudioType audioType);
  /// Music volume (0 or 1 from the toggles) onto the music source.
  void MusicVolumeChanged(float newVolume);
  /// Effects volume onto every pooled and listed source and the effects group.
  void SfxVolumeChanged(int newVolume);
  /// Plays click `index` once on the music source.
  void ClickAudio(int index);

  float musicVolumeNow() const { return musicVolume; }
  float sfxVolumeNow() const { return sfxVolume; }

  static void reflect(engine::TypeBuilder<SoundController>& t);
  void awake() override;
  void start() override;

 private:
  void buildPools();
  void pickModeMusic();
  engine::Routine voiceLines();
  /// Plays `clip` once over the music and keeps the music going.
  void overMusic(const engine::AssetRef<engine::AudioClip>& clip);

  float sfxVolume = 1.0f;
  float musicVolume = 1.0f;
  std::map<AudioType, AudioPool*> audioList;
};
