/*
 * Plays a soldier's voice lines, footsteps and reload clicks through one audio source, set off by
 * the messages that reflect registers. Both voice messages pass through playFrom, which applies
 * their odds and one quiet time shared between them; steps and clicks skip these gates. The
 * counters also advance when there is no audio source, so they count events rather than audible
 * sounds.
 */
#include "Skirmark/SoundScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Skirmark {

void SoundScript::Footstep() {
  if (footstepAudio.empty()) return;
  // The empty test above keeps this modulo from dividing by zero. With three clips the steps take
  // 0, 1, 2, then 0 again.
  const auto& clip = footstepAudio[nextStep_++ % footstepAudio.size()];
  ++eventSounds_;
  if (audioSource && clip) audioSource->playOneShot(clip, footstepVolume);
}

void SoundScript::ReloadClick() {
  ++eventSounds_;
  if (audioSource && reloadClickAudio) audioSource->playOneShot(reloadClickAudio);
}

void SoundScript::reflect(engine::TypeBuilder<SoundScript>& t) {
  t.field("damagedAudio", &SoundScript::damagedAudio)
      .field("oddsToPlayDamagedAudio", &SoundScript::oddsToPlayDamagedAudio)
      .field("suppressedAudio", &SoundScript::suppressedAudio)
      .field("oddsToPlaySuppressedAudio", &SoundScript::oddsToPlaySuppressedAudio)
      .field("audioSource", &SoundScript::audioSource)
      .field("minTimeBetweenClips", &SoundScript::minTimeBetweenClips)
      .field("footstepAudio", &SoundScript::footstepAudio)
      .field("footstepVolume", &SoundScript::footstepVolume)
      .field("reloadClickAudio", &SoundScript::reloadClickAudio)
      .message("PlayDamagedAudio", &SoundScript::PlayDamagedAudio)
      .message("PlaySuppressedAudio", &SoundScript::PlaySuppressedAudio)
      .message("Footstep", &SoundScript::Footstep)
      .message("ReloadClick", &SoundScript::ReloadClick);
}

void SoundScript::awake() {
  if (!audioSource) audioSource = getComponent<engine::AudioSource>();
}

void SoundScript::PlayDamagedAudio() { playFrom(damagedAudio, oddsToPlayDamagedAudio); }
void SoundScript::PlaySuppressedAudio() { playFrom(suppressedAudio, oddsToPlaySuppressedAudio); }

void SoundScript::playFrom(const std::vector<engine::AssetRef<engine::AudioClip>>& clips, float odds) {
  // Odds of 0.3 let through only draws below 0.3.
  if (clips.empty() || engine::Random::value() >= odds) return;
  const float now = engine::Time::time();
  if (now - lastPlayed_ < minTimeBetweenClips) return;
  const auto& clip = clips[static_cast<size_t>(engine::Random::range(0, static_cast<int>(clips.size())))];
  // An unset clip returns before the time is stored, so it does not silence the next line.
  if (!clip) return;
  lastPlayed_ = now;
  ++played_;
  if (audioSource) audioSource->playOneShot(clip);
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::SoundScript, "Skirmark.SoundScript");
