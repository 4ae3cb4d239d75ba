/*
 * Resolves part names to transforms under a bound root, remembers each answer, and uses them to
 * write poses. Binding again empties the cache, which also clears remembered misses.
 */
#include "platform/anim/RigBinding.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

void RigBinding::bind(Transform* root) {
    root_ = root;
    cache_.clear();
}

Transform* RigBinding::find(Name bone) {
    if (!root_ || bone.empty())
        return nullptr;
    auto it = cache_.find(bone);
    if (it != cache_.end())
        return it->second.get();
    // The root's own name is tested first, so it wins over a descendant of the same name.
    Transform* t = root_->gameObject()->name() == bone.str() ? root_ : root_->findDeep(bone.str());
    cache_[bone] = Ref<Transform>(t); // misses are remembered too: the rig does not change under a clip
    return t;
}

void RigBinding::apply(const AnimPose& pose) {
    for (const AnimPose::Part& p : pose.parts()) {
        Transform* t = find(p.bone);
        if (!t)
            continue;
        // Channels the pose leaves unset keep the transform's current local value.
        if (p.hasPosition)
            t->setLocalPosition(p.position);
        if (p.hasRotation)
            t->setLocalRotation(p.rotation);
        if (p.hasScale)
            t->setLocalScale(p.scale);
    }
}

} // namespace engine
