#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimClip.h"

namespace engine {

// The state of a simple clip player: a list of clips by name, one default, one playing clip at
// a time with its own speed. A non-looping clip plays for length / speed seconds of game time.
class ClipPlayback {
public:
    // Adds a clip the player may play; the first added becomes the default unless one is set.
    void add(const AnimClip* clip);
    // Makes `name` the default clip; false when the player does not have it.
    bool setDefault(const std::string& name);
    const AnimClip* defaultClip() const;
    const AnimClip* find(const std::string& name) const;

    // Plays the default clip from its start; false when there is none.
    bool play();
    // Plays the named clip, stopping any other; a clip already playing carries on where it is.
    // False (nothing changes) when the player has no such clip.
    bool play(const std::string& name);
    void stop();

    // Speed of one clip (1 unless set); unknown names are ignored.
    void setSpeed(const std::string& name, float speed);
    float speed(const std::string& name) const;
    // Length in seconds at speed 1, or 0 for an unknown clip.
    float length(const std::string& name) const;

    bool isPlaying() const { return playing_ != nullptr; }
    bool isPlaying(const std::string& name) const;
    const AnimClip* playing() const { return playing_; }
    float time() const { return time_; }

    // Moves the playing clip on by `dt` seconds of game time. A clip that reaches its end is
    // sampled there (into `pose`, if given) and stops; a looping one wraps.
    void advance(float dt, AnimPose* pose);

private:
    struct Entry {
        const AnimClip* clip;
        float speed;
    };
    const Entry* entry(const std::string& name) const;

    std::vector<Entry> entries_;
    const AnimClip* default_ = nullptr;
    const AnimClip* playing_ = nullptr;
    float time_ = 0.0f;
};

} // namespace engine
