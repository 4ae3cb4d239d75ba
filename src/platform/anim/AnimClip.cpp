/*
 * Builds animation clips from JSON and samples them into poses. Parsing rejects malformed input
 * with a message naming the place, and so guarantees what sampling relies on: every track has at
 * least one key, its times ascend, and its values sit in the array that matches its channel.
 * Sampling finds the two keys around a time and blends them, bone by bone.
 */
#include "platform/anim/AnimClip.h"

#include <algorithm>

#include "platform/anim/AnimJson.h"

namespace engine {

namespace {

AnimClip::Channel parseChannel(const AnimJson& in, const std::string& text) {
    if (text == "position") return AnimClip::Channel::Position;
    if (text == "rotation") return AnimClip::Channel::Rotation;
    if (text == "scale") return AnimClip::Channel::Scale;
    // The failure call does not return, so no channel value is needed after it.
    in.fail("field 'channel' must be position, rotation or scale, not '" + text + "'");
}

// Index of the last key at or before t, and the blend factor toward the next key.
std::pair<size_t, float> locate(const std::vector<float>& times, float t) {
    if (times.size() < 2 || t <= times.front())
        return {0, 0.0f};
    if (t >= times.back())
        return {times.size() - 1, 0.0f};
    const auto it = std::upper_bound(times.begin(), times.end(), t);
    // The search finds the first key after t, and the one before it is the key wanted. With keys
    // at 0, 0.5 and 1 and t = 0.75 it finds index 2, so i is 1 and the blend is 0.25 / 0.5 = 0.5.
    // The early returns above ensure that key i + 1 exists.
    const size_t i = static_cast<size_t>(it - times.begin()) - 1;
    const float span = times[i + 1] - times[i];
    return {i, span > 0.0f ? (t - times[i]) / span : 0.0f};
}

} // namespace

// A length that is not positive becomes 1 second; parse refuses such a length itself, so this
// matters to clips constructed directly.
AnimClip::AnimClip(std::string name, float length, bool loop, std::vector<Track> tracks, std::vector<Event> events)
    : name_(std::move(name)), length_(length > 0.0f ? length : 1.0f), loop_(loop), tracks_(std::move(tracks)),
      events_(std::move(events)) {}

AnimClip AnimClip::parse(const AnimJson& in) {
    in.expectObject();
    in.allowOnly({"name", "length", "loop", "tracks", "events"});
    const std::string name = in.string("name");
    // From here on, error messages also carry the clip's name.
    const AnimJson where(in.node(), in.where() + " '" + name + "'");
    std::vector<Track> tracks;
    float lastKey = 0.0f;
    if (where.has("tracks")) {
        const AnimJson list = where.child("tracks", "tracks");
        list.expectArray();
        for (size_t i = 0; i < list.node().size(); ++i) {
            const AnimJson tj = list.element(i, "track " + std::to_string(i));
            tj.expectObject();
            tj.allowOnly({"bone", "channel", "keys"});
            Track t;
            t.bone = Name(tj.string("bone"));
            t.channel = parseChannel(tj, tj.string("channel"));
            const AnimJson keys = tj.child("keys", "keys");
            keys.expectArray();
            if (keys.node().empty())
                tj.fail("a track needs at least one key");
            for (size_t k = 0; k < keys.node().size(); ++k) {
                const auto& key = keys.node()[k];
                if (!key.is_array() || key.size() != 4 || !key[0].is_number())
                    tj.fail("key " + std::to_string(k) + " must be [time, x, y, z]");
                const float time = key[0].get<float>();
                // Equal neighbouring times are accepted and make a jump: between two keys at the
                // same time there is nothing to blend.
                if (!std::isfinite(time) || time < 0.0f || (!t.times.empty() && time < t.times.back()))
                    tj.fail("key " + std::to_string(k) + ": times must be finite, non-negative and ascending");
                const Vec3 v = tj.vec3(nlohmann::json::array({key[1], key[2], key[3]}), "key " + std::to_string(k));
                t.times.push_back(time);
                // Just one of the two arrays grows along with the times, so a key index is valid
                // only in the array of the track's own channel. Rotations are converted here once,
                // ready for spherical blending.
                if (t.channel == Channel::Rotation)
                    t.rotations.push_back(math::euler(v));
                else
                    t.values.push_back(v);
                lastKey = std::max(lastKey, time);
            }
            tracks.push_back(std::move(t));
        }
    }
    // Without a stated length the clip ends at its latest key over all tracks. A stated length may
    // be shorter: with keys at 0 and 2 and a length of 1, playback stops halfway through the
    // blend.
    const float length = where.number("length", lastKey);
    if (!(length > 0.0f))
        where.fail("a clip needs a positive length (or keys after time 0)");
    std::vector<Event> events;
    if (where.has("events")) {
        const AnimJson list = where.child("events", "events");
        list.expectArray();
        for (size_t i = 0; i < list.node().size(); ++i) {
            const auto& e = list.node()[i];
            if (!e.is_array() || e.size() != 2 || !e[0].is_number() || !e[1].is_string())
                list.fail("event " + std::to_string(i) + " must be [time, \"Name\"]");
            const float time = e[0].get<float>();
            if (!std::isfinite(time) || time < 0.0f || time > length)
                list.fail("event " + std::to_string(i) + ": its time must lie within the clip");
            events.push_back({time, Name(e[1].get<std::string>())});
        }
        // The stable sort keeps events with the same time in the order they were written.
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    return AnimClip(name, length, where.boolean("loop", false), std::move(tracks), std::move(events));
}

// Writes only the bones and channels that have tracks and flags them, leaving the rest of the pose
// as it was. Time is clamped and the loop setting is not consulted, so a caller that wants
// repetition must wrap the time itself.
void AnimClip::sample(float time, AnimPose& pose) const {
    const float t = std::clamp(time, 0.0f, length_);
    for (const Track& track : tracks_) {
        const auto [i, f] = locate(track.times, t);
        // On the last key there is no next one, so j equals i and the key blends with itself.
        const size_t j = std::min(i + 1, track.times.size() - 1);
        AnimPose::Part& p = pose.part(track.bone);
        switch (track.channel) {
        case Channel::Position:
            p.position = math::lerp(track.values[i], track.values[j], f);
            p.hasPosition = true;
            break;
        case Channel::Scale:
            p.scale = math::lerp(track.values[i], track.values[j], f);
            p.hasScale = true;
            break;
        case Channel::Rotation:
            p.rotation = math::slerp(track.rotations[i], track.rotations[j], f);
            p.hasRotation = true;
            break;
        }
    }
}

} // namespace engine
