#include "front_end/SoundController.h"

#include <string>

#include "game_flow/SceneInstance.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

engine::Ref<SoundController> SoundController::localInstance;

SoundController* SoundController::instance() { return SceneInstance::cached(localInstance); }

void SoundController::reflect(engine::TypeBuilder<SoundController>& t) {
  t.field("audioMusic", &SoundController::audioMusic).field("pool", &SoundController::pool);
}

void SoundController::awake() { buildPools(); }

void SoundController::buildPools() {
  engine::GameObject* holder = engine::createObject("AudioPool");
  audioList.clear();
  for (AudioPool& p : pool) {
    p.length = static_cast<int>(p.clips.size());
    p.sources.clear();
    for (const auto& clip : p.clips) {
      engine::GameObject* go = engine::createObject(clip.asset ? clip.asset->name() : "clip");
      go->transform()->setParent(holder->transform());
      auto* source = go->addComponent<engine::AudioSource>();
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
  if (audioMusic) audioMusic->volume = newVolume;
}

void SoundController::SfxVolumeChanged(int newVolume) {
  for (AudioPool& p : pool)
    for (engine::AudioSource* source : p.sources)
      if (source) source->volume = static_cast<float>(newVolume);
}

GF_REGISTER_COMPONENT(SoundController, "SoundController");
