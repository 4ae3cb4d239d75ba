/*
 * Binds a clip file to one playback and one rig. Waking fills the playback with pointers to clips
 * owned by the loaded set, enabling registers the player with the animation module, and each
 * advance turns elapsed time into a pose that the rig writes to the transforms. Waking has to come
 * before playing, since it supplies the clips.
 */
#include "platform/anim/ClipPlayer.h"

#include "platform/anim/AnimationModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

GF_REGISTER_COMPONENT(ClipPlayer, "ClipPlayer");

void ClipPlayer::reflect(TypeBuilder<ClipPlayer>& t) {
    t.field("clips", &ClipPlayer::clips)
        .field("names", &ClipPlayer::names)
        .field("clip", &ClipPlayer::clip)
        .field("playAutomatically", &ClipPlayer::playAutomatically);
}

void ClipPlayer::awake() {
    playback_ = ClipPlayback();
    rig_.bind(transform());
    const ClipSet* set = clips.get();
    if (!set)
        return;
    const std::string where = "clip player on '" + gameObject()->name() + "'";
    if (names.empty()) {
        for (const AnimClip& c : set->clips())
            playback_.add(&c);
    }
    // An empty list skips this loop, so clips come from the file or from the list, not both. An
    // unknown name is logged and the rest still load.
    for (const std::string& n : names) {
        if (const AnimClip* c = set->find(n))
            playback_.add(c);
        else
            Log::error(where + ": clip '" + n + "' is not in " + set->source());
    }
    if (!clip.empty() && !playback_.setDefault(clip))
        Log::error(where + ": default clip '" + clip + "' is not one of its clips");
}

void ClipPlayer::onEnable() {
    AnimationModule::current().add(this);
    registered_ = true;
    if (playAutomatically)
        play();
}

void ClipPlayer::onDisable() {
    stop();
    // During teardown the engine or module may already be gone, so neither is assumed here, unlike
    // in onEnable.
    if (Engine* e = Engine::currentOrNull())
        if (AnimationModule* m = e->findModule<AnimationModule>())
            m->remove(this);
    registered_ = false;
}

ClipPlayer::~ClipPlayer() {
    // Covers destruction while still enabled, which would leave the module holding a dangling
    // pointer.
    if (registered_)
        onDisable();
}

bool ClipPlayer::play() { return playback_.play(); }

bool ClipPlayer::play(const std::string& name) { return playback_.play(name); }

void ClipPlayer::stop() { playback_.stop(); }

std::string ClipPlayer::defaultClip() const {
    const AnimClip* c = playback_.defaultClip();
    return c ? c->name() : std::string();
}

void ClipPlayer::advance(float dt) {
    if (!playback_.isPlaying())
        return;
    // The pose is reused between frames; clearing it keeps last frame's channels from being
    // written again.
    pose_.clear();
    playback_.advance(dt, &pose_);
    rig_.apply(pose_);
}

} // namespace engine
