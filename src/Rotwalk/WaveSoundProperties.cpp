/*
 * Creates the source for the wave sounds and picks a clip by type; whatever is neither Start nor
 * End gets the finish clip.
 */
#include "Rotwalk/WaveSoundProperties.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Rotwalk {

void WaveSoundProperties::addSource(engine::GameObject& owner) {
  engine::AudioSource* source = owner.addComponent<engine::AudioSource>();
  // Keeps the new source silent until PlayClip is called.
  source->playOnAwake = false;
  source_.reset(source);
}

void WaveSoundProperties::PlayClip(WaveClipType type) {
  const engine::AssetRef<engine::AudioClip>& clip =
      type == WaveClipType::Start ? WaveStartClip : type == WaveClipType::End ? WaveEndClip : WaveFinishClip;
  if (source_ && clip.asset) source_->playOneShot(clip, 1.0f);
}

}  // namespace Rotwalk
