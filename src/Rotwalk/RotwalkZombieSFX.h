#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/FieldTraits.h"

namespace Rotwalk {

/// The zombie's own voice: hurt, attack and moan clips played on its 3D audio source.
struct RotwalkZombieSFX {
  std::vector<engine::AssetRef<engine::AudioClip>> _hurtSFX;
  std::vector<engine::AssetRef<engine::AudioClip>> _attackSFX;
  /// Moans between MoanIntervalMin and MoanIntervalMax seconds apart while the zombie lives.
  std::vector<engine::AssetRef<engine::AudioClip>> _moanSFX;
  float MoanIntervalMin = 4.0f;
  float MoanIntervalMax = 9.0f;
  engine::Ref<engine::Transform> _Rotwalk;

  /// Keeps the zombie's transform and the audio source on its object.
  void Initialize(engine::Transform* _t);
  /// Plays `clip` once on the zombie's source; nothing without a source.
  void PlaySFX(const engine::AssetRef<engine::AudioClip>& clip);
  /// Plays a random entry of `clips`; nothing when the list is empty.
  void PlayRandom(const std::vector<engine::AssetRef<engine::AudioClip>>& clips);

  static void reflect(engine::RecordBuilder<RotwalkZombieSFX>& b) {
    b.field("_hurtSFX", &RotwalkZombieSFX::_hurtSFX)
        .field("_attackSFX", &RotwalkZombieSFX::_attackSFX)
        .field("_moanSFX", &RotwalkZombieSFX::_moanSFX)
        .field("MoanIntervalMin", &RotwalkZombieSFX::MoanIntervalMin)
        .field("MoanIntervalMax", &RotwalkZombieSFX::MoanIntervalMax);
  }

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace Rotwalk
