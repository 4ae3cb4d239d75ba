#pragma once

#include <string>
#include <vector>

#include "platform/anim/ClipPlayback.h"
#include "platform/anim/ClipSet.h"
#include "platform/anim/RigBinding.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace engine {

// A simple clip player for weapons and effects: named clips from a clip file, a default clip,
// one clip playing at a time at its own speed, posing the object's named parts. It advances in
// the animation phase by game time, so a clip of length L at speed s plays for L / s seconds.
class ClipPlayer : public Component {
public:
    AssetRef<ClipSet> clips;             // the clip file
    std::vector<std::string> names;      // the clips of the file this player has; empty: all
    std::string clip;                    // the default clip; empty: the first
    bool playAutomatically = true;       // play the default clip whenever enabled

    static void reflect(TypeBuilder<ClipPlayer>& t);

    // Plays the default clip; false when there is none.
    bool play();
    // Plays the named clip (one already playing carries on); false for a clip the player lacks.
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const { return playback_.isPlaying(); }
    bool isPlaying(const std::string& name) const { return playback_.isPlaying(name); }
    // Length at speed 1 of a clip the player has, else 0.
    float length(const std::string& name) const { return playback_.length(name); }
    bool has(const std::string& name) const { return playback_.find(name) != nullptr; }
    // The default clip's name (empty when the player has no clips).
    std::string defaultClip() const;
    // Playback speed of one clip.
    void setSpeed(const std::string& name, float speed) { playback_.setSpeed(name, speed); }
    float speed(const std::string& name) const { return playback_.speed(name); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~ClipPlayer() override;

    // Called by the animation module each frame with the frame's game time.
    void advance(float dt);

private:
    ClipPlayback playback_;
    RigBinding rig_;
    AnimPose pose_;
    bool registered_ = false;
};

} // namespace engine
