/*
 * Collects transforms per bone in a flat list searched by name, and mixes poses channel by
 * channel, with flags telling which channels hold a value.
 */
#include "platform/anim/AnimPose.h"

namespace engine {

// Adding a bone may reallocate the list, so a reference returned earlier must not be used after
// that.
AnimPose::Part& AnimPose::part(Name bone) {
    for (Part& p : parts_)
        if (p.bone == bone)
            return p;
    parts_.push_back(Part{bone});
    return parts_.back();
}

const AnimPose::Part* AnimPose::find(Name bone) const {
    for (const Part& p : parts_)
        if (p.bone == bone)
            return &p;
    return nullptr;
}

void AnimPose::blend(const AnimPose& other, float w) {
    w = math::clamp01(w);
    for (const Part& o : other.parts_) {
        Part& p = part(o.bone);
        if (o.hasPosition) {
            // A channel this pose lacks is copied whole, even at weight 0.
            p.position = p.hasPosition ? math::lerp(p.position, o.position, w) : o.position;
            p.hasPosition = true;
        }
        if (o.hasRotation) {
            p.rotation = p.hasRotation ? math::slerp(p.rotation, o.rotation, w) : o.rotation;
            p.hasRotation = true;
        }
        if (o.hasScale) {
            p.scale = p.hasScale ? math::lerp(p.scale, o.scale, w) : o.scale;
            p.hasScale = true;
        }
    }
}

} // namespace engine
