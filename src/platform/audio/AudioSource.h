#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioPlayback.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace engine {

class AudioModule;

// Plays clips on an object. Whether it is playing, and where in the clip, is kept in game time
// (pitch p plays a clip of length L for L / p seconds; time scale 0 holds it), so gameplay sees
// the same with or without a sound device; the device only mirrors it.
class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;       // 0..1
    float pitch = 1.0f;        // playback rate; 0 or less holds the clip
    bool playOnAwake = true;   // play the clip whenever the source is enabled
    bool mute = false;
    float spatialBlend = 0.0f; // 0: heard at the listener, 1: fully placed in the world
    float minDistance = 1.0f;  // full volume within this distance
    float maxDistance = 500.0f;// no further fall-off beyond this
    AudioGroup group = AudioGroup::Effects;

    static void reflect(TypeBuilder<AudioSource>& t);

    // Plays a clip at a world position on a temporary object that is destroyed when it ends.
    static AudioSource* playClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position,
                                        float volume = 1.0f);

    // Replaces the clip (a playing clip stops).
    void setClip(std::shared_ptr<AudioClip> newClip);
    void setClip(const AssetRef<AudioClip>& newClip) { setClip(newClip.asset); }
    AudioClip* currentClip() const { return clip.get(); }

    // Starts the clip from its beginning (restarting it if it plays); nothing without a clip.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    // Holds the clip and the one-shots where they are.
    void pause();
    void unPause();
    // Plays `oneShot` over whatever plays, at volume × volumeScale; it ends on its own.
    void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void playOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f) {
        playOneShot(oneShot.asset, volumeScale);
    }
    // True while the clip or a one-shot plays (not while paused).
    bool isPlaying() const;
    // Position in the clip, seconds.
    float time() const { return main_.playback.time(); }
    void setTime(float seconds) { main_.playback.setTime(seconds); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    ~AudioSource() override;

    // Called by the module each render step: moves time on by `dt` and mirrors to the device.
    void advance(float dt, AudioModule& module);
    // The module is going away; forget it.
    void detachFromModule() { module_ = nullptr; }

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        AudioPlayback playback;
        AudioDevice::Voice voice = 0;
        float volumeScale = 1.0f;
    };
    void mirror(Voice& v, bool looping, bool frozen, AudioModule& module);
    void releaseVoice(Voice& v);
    VoiceParams paramsFor(const Voice& v, bool looping, const AudioModule& module) const;

    Voice main_;
    std::vector<Voice> oneShots_;
    AudioModule* module_ = nullptr;
};

} // namespace engine
