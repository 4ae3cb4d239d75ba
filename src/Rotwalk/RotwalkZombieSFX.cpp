/*
 * Looks up the audio source on the object behind the given transform and plays one-shot clips on
 * it. PlayRandom goes through PlaySFX, so without a source both stay silent.
 */
#include "Rotwalk/RotwalkZombieSFX.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace Rotwalk {

void RotwalkZombieSFX::Initialize(engine::Transform* _t) {
  _Rotwalk = _t;
  source_ = _t ? _t->gameObject()->getComponent<engine::AudioSource>() : nullptr;
}

void RotwalkZombieSFX::PlaySFX(const engine::AssetRef<engine::AudioClip>& clip) {
  if (engine::AudioSource* source = source_.get()) source->playOneShot(clip);
}

void RotwalkZombieSFX::PlayRandom(const std::vector<engine::AssetRef<engine::AudioClip>>& clips) {
  if (clips.empty()) return;
  PlaySFX(clips[static_cast<size_t>(engine::Random::range(0, static_cast<int>(clips.size())))]);
}

}  // namespace Rotwalk
