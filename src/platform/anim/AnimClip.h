#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/AnimPose.h"
#include "platform/core/Math.h"
#include "platform/core/Name.h"

namespace engine {

class AnimJson;

// Keyframes for the local transforms of named rig parts, sampled with linear interpolation
// (rotations keyed as Euler degrees, interpolated along the shortest arc).
class AnimClip {
public:
    enum class Channel { Position, Rotation, Scale };
    struct Track {
        Name bone;
        Channel channel = Channel::Position;
        std::vector<float> times;      // ascending
        std::vector<Vec3> values;      // position / scale keys
        std::vector<Quat> rotations;   // rotation keys
    };

    // A named moment of the clip (a foot down, a magazine seated, a bite closing).
    struct Event {
        float time = 0.0f;
        Name name;
    };

    AnimClip() = default;
    AnimClip(std::string name, float length, bool loop, std::vector<Track> tracks, std::vector<Event> events = {});

    // Reads one clip record: {"name", "length"?, "loop"?, "tracks": [{"bone", "channel",
    // "keys": [[t, x, y, z], ...]}], "events"?: [[t, "Name"], ...]}; length defaults to the last
    // key. Throws ContentError.
    static AnimClip parse(const AnimJson& in);

    const std::string& name() const { return name_; }
    // Length in seconds at speed 1 (always > 0).
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    // Events by ascending time, all within the clip.
    const std::vector<Event>& events() const { return events_; }
    // Calls `f(name)` for each event passed moving from `from` to `to` seconds (from excluded,
    // to included); a looping clip counts the laps between them, so a long step misses none.
    template <class F> void eventsBetween(float from, float to, F&& f) const;

    // Writes the clip's values at `time` (clamped to the clip) into `pose`.
    void sample(float time, AnimPose& pose) const;

private:
    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

template <class F> void AnimClip::eventsBetween(float from, float to, F&& f) const {
    if (events_.empty() || !(to > from))
        return;
    if (!loop_) {
        for (const Event& e : events_)
            if (e.time > from && e.time <= to)
                f(e.name);
        return;
    }
    // Lap by lap, capped so a huge step cannot spin here.
    const float lap = std::floor(from / length_);
    float base = lap * length_;
    for (int laps = 0; laps < 4 && base < to; ++laps, base += length_)
        for (const Event& e : events_) {
            const float at = base + e.time;
            if (at > from && at <= to)
                f(e.name);
        }
}

} // namespace engine
