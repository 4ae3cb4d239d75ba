#pragma once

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

    AnimClip() = default;
    AnimClip(std::string name, float length, bool loop, std::vector<Track> tracks);

    // Reads one clip record: {"name", "length"?, "loop"?, "tracks": [{"bone", "channel",
    // "keys": [[t, x, y, z], ...]}]}; length defaults to the last key. Throws ContentError.
    static AnimClip parse(const AnimJson& in);

    const std::string& name() const { return name_; }
    // Length in seconds at speed 1 (always > 0).
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    // Writes the clip's values at `time` (clamped to the clip) into `pose`.
    void sample(float time, AnimPose& pose) const;

private:
    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<Track> tracks_;
};

} // namespace engine
