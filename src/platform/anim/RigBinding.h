#pragma once

#include <unordered_map>

#include "platform/anim/AnimPose.h"
#include "platform/core/Name.h"
#include "platform/core/Object.h"

namespace engine {

class Transform;

// Finds the rig parts a pose names among an object's descendants (by object name, the object
// itself included) once, and writes poses into their local transforms.
class RigBinding {
public:
    // Binds to the hierarchy under `root`, forgetting earlier lookups.
    void bind(Transform* root);
    // The part called `bone`, or null when the rig has none.
    Transform* find(Name bone);
    // Writes every channel the pose sets; parts the rig lacks are skipped.
    void apply(const AnimPose& pose);

private:
    Transform* root_ = nullptr;
    // Refs: a part destroyed later (a severed limb) reads as missing instead of dangling.
    std::unordered_map<Name, Ref<Transform>> cache_;
};

} // namespace engine
