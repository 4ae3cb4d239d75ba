#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Name.h"

namespace engine {

// Local transforms of the named parts of a rig, as far as clips set them. A channel a clip does
// not touch stays unset and the part keeps its own value.
class AnimPose {
public:
    struct Part {
        Name bone;
        bool hasPosition = false, hasRotation = false, hasScale = false;
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
    };

    // The entry for `bone`, created empty if needed.
    Part& part(Name bone);
    const Part* find(Name bone) const;
    const std::vector<Part>& parts() const { return parts_; }
    void clear() { parts_.clear(); }
    bool empty() const { return parts_.empty(); }

    // Mixes `other` into this pose with weight `w` (0 keeps this, 1 takes other); a channel set
    // on only one side is taken from that side.
    void blend(const AnimPose& other, float w);

private:
    std::vector<Part> parts_;
};

} // namespace engine
