/*
 * Plays a level's music, clicks, radio lines and pooled effects. `awake` builds a source for each
 * pooled clip, chooses the music for the current mode and then applies the stored switches to the
 * sources. Clicks and radio lines share the music source through `overMusic`, while pooled sounds
 * are looked up by type in `audioList`. In campaign mode `start` also launches an endless routine
 * for the radio lines.
 */
#include "front_end/SoundController.h"

#include <string>

#include "game_flow/GameKeys.h"
#include "game_flow/SceneInstance.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"

engine::Ref<SoundController> SoundController::localInstance;

SoundController* SoundController::instance() { return SceneInstance::cached(localInstance); }

void SoundController::reflect(engine::TypeBuilder<SoundController>& t) {
  t.field("audioMusic", &SoundController::audioMusic)
      .field("gameAudioSources", &SoundController::gameAudioSources)
      .field("pool", &SoundController::pool)
      .field("clickAudioClips", &SoundController::clickAudioClips)
      .field("modeMusic", &SoundController::modeMusic)
      .field("campaignVoices", &SoundController::campaignVoices)
      .message("ClickAudio", &SoundController::ClickAudio);
}

void SoundController::awake() {
  // Must come before `SfxVolumeChanged` below, which sets the volume on the sources created here.
  buildPools();
  if (audioMusic) audioMusic->group = engine::AudioGroup::Music;
  pickModeMusic();
  // Absent means on, as everywhere the switches are read.
  MusicVolumeChanged(static_cast<float>(GameKeys::get(GameKeys::MusicVolume) != 0));
  SfxVolumeChanged(GameKeys::get(GameKeys::SfxVolume) != 0);
}

void SoundController::start() {
  // The check for an empty list also protects `voiceLines`, which picks an index without testing
  // the size.
  if (GameKeys::get(GameKeys::Mode) == "Campaign" && !campaignVoices.empty()) startRoutine(voiceLines());
}

// The first entry with the current mode and a clip wins; with no match the source keeps its own
// clip.
void SoundController::pickModeMusic() {
  if (!audioMusic) return;
  const std::string mode = GameKeys::get(GameKeys::Mode);
  for (const ModeMusic& m : modeMusic) {
    if (m.mode != mode || !m.clip) continue;
    // The right clip is already set, so it is left alone and does not start over.
    if (audioMusic->currentClip() == m.clip.get()) return;
    // Noted before the clip is swapped; `playOnAwake` counts as well, since the source may not
    // have begun playing yet.
    const bool playing = audioMusic->isPlaying() || audioMusic->playOnAwake;
    audioMusic->setClip(m.clip);
    if (playing && audioMusic->isActiveAndEnabled()) audioMusic->play();
    return;
  }
}

void SoundController::buildPools() {
  engine::GameObject* holder = engine::createObject("AudioPool");
  // The map holds pointers to the elements of `pool`, so adding or removing pools later requires
  // building it again.
  audioList.clear();
  for (AudioPool& p : pool) {
    p.length = static_cast<int>(p.clips.size());
    p.sources.clear();
    for (const auto& clip : p.clips) {
      engine::GameObject* go = engine::createObject(clip.asset ? clip.asset->name() : "clip");
      go->transform()->setParent(holder->transform());
      auto* source = go->addComponent<engine::AudioSource>();
      // Pooled sources stay quiet until `PlayFromPool` asks for their type.
      source->playOnAwake = false;
      source->setClip(clip);
      p.sources.emplace_back(source);
    }
    // A later pool of the same type replaces the earlier one.
    audioList[p.type] = &p;
  }
}

void SoundController::PlayFromPool(AudioType audioType) {
  auto it = audioList.find(audioType);
  if (it == audioList.end()) {
    engine::Log::warning(std::string("SoundController: no pool for ") + engine::enumName(audioType));
    return;
  }
  it->second->play();
}

void SoundController::MusicVolumeChanged(float newVolume) {
  // Kept even without a music source, so `musicVolumeNow` still reports the switch.
  musicVolume = newVolume;
  if (audioMusic) audioMusic->volume = newVolume;
}

void SoundController::SfxVolumeChanged(int newVolume) {
  sfxVolume = static_cast<float>(newVolume);
  for (AudioPool& p : pool)
    for (engine::AudioSource* source : p.sources)
      if (source) source->volume = sfxVolume;
  for (engine::AudioSource* source : gameAudioSources)
    if (source) source->volume = sfxVolume;
  // Weapons, steps, zombies and pickups play on sources of their own: the group reaches them all.
  engine::AudioModule::current().setGroupVolume(engine::AudioGroup::Effects, sfxVolume);
}

void SoundController::ClickAudio(int index) {
  if (index < 0 || index >= static_cast<int>(clickAudioClips.size())) {
    engine::Log::info("SoundController: no click " + std::to_string(index));
    return;
  }
  overMusic(clickAudioClips[static_cast<size_t>(index)]);
}

void SoundController::overMusic(const engine::AssetRef<engine::AudioClip>& clip) {
  if (!audioMusic) return;
  // The music goes on under the line rather than starting over.
  const bool musicPlaying = audioMusic->isPlaying();
  audioMusic->playOneShot(clip);
  // Music that was not playing is started along with the clip.
  if (!musicPlaying) audioMusic->play();
}

// Waits before the first line, so none plays right at the level's start.
engine::Routine SoundController::voiceLines() {
  for (;;) {
    co_await engine::wait(static_cast<float>(engine::Random::range(15, 40)));
    // The upper bound is exclusive: three lines give 0, 1 or 2.
    const int pick = engine::Random::range(0, static_cast<int>(campaignVoices.size()));
    overMusic(campaignVoices[static_cast<size_t>(pick)]);
  }
}

GF_REGISTER_COMPONENT(SoundController, "SoundController");
