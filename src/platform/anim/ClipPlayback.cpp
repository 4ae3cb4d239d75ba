/*
 * Plays one clip at a time, chosen by name from a list of borrowed clips that must outlive this
 * object. play rewinds the clock only when the clip changes, and advance moves it by dt times that
 * clip's speed, wraps or stops at the ends and samples into the caller's pose.
 */
#include "platform/anim/ClipPlayback.h"

#include <cmath>

namespace engine {

// A null clip or a name already in the list is ignored, so names stay unique and the first clip
// added under a name is kept.
void ClipPlayback::add(const AnimClip* clip) {
    if (!clip || entry(clip->name()))
        return;
    entries_.push_back({clip, 1.0f});
    if (!default_)
        default_ = clip;
}

const ClipPlayback::Entry* ClipPlayback::entry(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.clip->name() == name)
            return &e;
    return nullptr;
}

bool ClipPlayback::setDefault(const std::string& name) {
    const Entry* e = entry(name);
    if (!e)
        return false;
    default_ = e->clip;
    return true;
}

const AnimClip* ClipPlayback::defaultClip() const { return default_; }

const AnimClip* ClipPlayback::find(const std::string& name) const {
    const Entry* e = entry(name);
    return e ? e->clip : nullptr;
}

bool ClipPlayback::play() { return default_ && play(default_->name()); }

bool ClipPlayback::play(const std::string& name) {
    const Entry* e = entry(name);
    if (!e)
        return false;
    if (playing_ != e->clip) {
        playing_ = e->clip;
        time_ = 0.0f;
    }
    return true;
}

void ClipPlayback::stop() {
    playing_ = nullptr;
    time_ = 0.0f;
}

void ClipPlayback::setSpeed(const std::string& name, float speed) {
    // A negative speed is accepted and runs the clip backwards; NaN and infinity leave the old
    // speed in place.
    for (Entry& e : entries_)
        if (e.clip->name() == name && std::isfinite(speed))
            e.speed = speed;
}

float ClipPlayback::speed(const std::string& name) const {
    const Entry* e = entry(name);
    return e ? e->speed : 1.0f;
}

float ClipPlayback::length(const std::string& name) const {
    const Entry* e = entry(name);
    return e ? e->clip->length() : 0.0f;
}

bool ClipPlayback::isPlaying(const std::string& name) const { return playing_ && playing_->name() == name; }

void ClipPlayback::advance(float dt, AnimPose* pose) {
    if (!playing_)
        return;
    if (std::isfinite(dt) && dt > 0.0f)
        time_ += dt * speed(playing_->name());
    const float length = playing_->length();
    // Summed frame times land a hair short of a clip's end; treat that as the end.
    const bool ended = time_ >= length - 1e-5f || time_ < 0.0f;
    if (ended && playing_->loop()) {
        // fmod keeps the sign of its input, so length is added and the result wrapped again to
        // bring reverse play into range. With length 2, a time of 2.5 becomes 0.5 and -0.5 becomes
        // 1.5.
        time_ = std::fmod(std::fmod(time_, length) + length, length);
    } else if (ended) {
        // Sample before stop clears the clock, at the end that was passed: the start when running
        // backwards, otherwise the full length.
        if (pose)
            playing_->sample(time_ < 0.0f ? 0.0f : length, *pose);
        stop();
        return;
    }
    if (pose)
        playing_->sample(time_, *pose);
}

} // namespace engine
