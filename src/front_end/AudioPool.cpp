/*
 * Plays the sources in turn, moving the index on after each accepted call and wrapping it at
 * length.
 */
#include "front_end/AudioPool.h"

#include "platform/core/Clock.h"

void AudioPool::play() {
  const float now = engine::Time::time();
  // Equality is refused too: with minInterval 0, a second call at the same time is dropped.
  if (now - lastPlay <= minInterval || length <= 0 || sources.empty()) return;
  lastPlay = now;
  if (engine::AudioSource* source = sources[static_cast<size_t>(index) % sources.size()]) source->play();
  index = (index + 1) % length;
}

void AudioPool::reflect(engine::RecordBuilder<AudioPool>& r) {
  r.field("name", &AudioPool::name)
      .field("type", &AudioPool::type)
      .field("clips", &AudioPool::clips)
      .field("minInterval", &AudioPool::minInterval);
}
