/*
 * Reads a clip file into an ordered list of clips, rejecting unknown top-level keys and repeated
 * names, and looks clips up by a linear search.
 */
#include "platform/anim/ClipSet.h"

#include "platform/anim/AnimJson.h"

namespace engine {

std::shared_ptr<ClipSet> ClipSet::parse(const nlohmann::json& json, const std::string& source) {
    auto set = std::make_shared<ClipSet>();
    set->source_ = source;
    const AnimJson root(json, source);
    root.expectObject();
    root.allowOnly({"clips"});
    const AnimJson list = root.child("clips", "clips");
    list.expectArray();
    for (size_t i = 0; i < list.node().size(); ++i) {
        AnimClip clip = AnimClip::parse(list.element(i, "clip " + std::to_string(i)));
        // Checked before the clip is added, so it cannot match itself.
        if (set->find(clip.name()))
            root.fail("clip '" + clip.name() + "' is defined twice");
        set->clips_.push_back(std::move(clip));
    }
    return set;
}

const AnimClip* ClipSet::find(const std::string& name) const {
    for (const AnimClip& c : clips_)
        if (c.name() == name)
            return &c;
    // Pointers returned above aim into clips_, so adding clips later could invalidate them.
    return nullptr;
}

} // namespace engine
