#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldTraits.h"

namespace engine {
class AudioSource;
}

namespace Rotwalk {

enum class WaveClipType { Start = 0, End = 1, Finish = 2 };

/// The wave spawner's three sounds and the source they play on.
struct WaveSoundProperties {
  engine::AssetRef<engine::AudioClip> WaveStartClip;
  engine::AssetRef<engine::AudioClip> WaveEndClip;
  engine::AssetRef<engine::AudioClip> WaveFinishClip;

  /// Adds the audio source the clips play on to `owner`; called once, when the spawner is created.
  void addSource(engine::GameObject& owner);
  /// Plays the clip of `type` once at full volume; nothing when the clip or the source is missing.
  void PlayClip(WaveClipType type);

  static void reflect(engine::RecordBuilder<WaveSoundProperties>& r) {
    r.field("WaveStartClip", &WaveSoundProperties::WaveStartClip)
        .field("WaveEndClip", &WaveSoundProperties::WaveEndClip)
        .field("WaveFinishClip", &WaveSoundProperties::WaveFinishClip);
  }

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace Rotwalk
