#pragma once
#include <string>
#include <vector>

#include "front_end/AudioType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"

/// One pooled sound: its clips take turns, at most one play per `minInterval` of game time.
struct AudioPool {
  std::string name;
  AudioType type = AudioType::Grenade;
  std::vector<engine::AssetRef<engine::AudioClip>> clips;
  float minInterval = 0.0f;

  // Built when the sound controller starts.
  std::vector<engine::Ref<engine::AudioSource>> sources;
  int length = 0;
  int index = 0;

  /// Starts the next source in rotation unless the last play was within `minInterval`.
  void play();

  static void reflect(engine::RecordBuilder<AudioPool>& r);

 private:
  float lastPlay = 0.0f;
};
