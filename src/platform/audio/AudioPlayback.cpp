#include "platform/audio/AudioPlayback.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioPlayback::play(float length) {
    length_ = std::isfinite(length) ? std::max(0.0f, length) : 0.0f;
    time_ = 0.0f;
    playing_ = length_ > 0.0f;
    paused_ = false;
}

void AudioPlayback::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioPlayback::pause() {
    if (playing_)
        paused_ = true;
}

void AudioPlayback::unPause() { paused_ = false; }

void AudioPlayback::advance(float dt, float pitch, bool loop) {
    if (!isPlaying() || !(dt > 0.0f) || !(pitch > 0.0f) || !std::isfinite(pitch))
        return;
    time_ += dt * pitch;
    // A hair of tolerance so that summed frame times land on the end instead of one frame past it.
    const float end = length_ - 1e-5f;
    if (time_ < end)
        return;
    if (loop)
        time_ = std::fmod(time_, length_);
    else
        stop();
}

void AudioPlayback::setTime(float t) {
    time_ = std::isfinite(t) ? std::clamp(t, 0.0f, length_) : 0.0f;
}

} // namespace engine
