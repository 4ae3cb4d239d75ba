/*
 * Keeps the playing state of a clip and its one-shots in game time and makes the device follow.
 * Calls such as play and pause change that state and at most release device voices; a device voice
 * is started later, in mirror, once advance runs with output present and time moving. The clip has
 * one permanent voice record, while one-shots sit in a list that advance prunes as they end. The
 * records hold bare device handles, so a record has to pass through releaseVoice before it is
 * reused or dropped.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"

namespace engine {

GF_REGISTER_COMPONENT(AudioSource, "AudioSource");

namespace {
// Output and game time may drift apart by this much before the device is corrected.
constexpr float kMaxDrift = 0.1f;
} // namespace

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("group", &AudioSource::group)
        .field("pitch", &AudioSource::pitch)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .message("Play", &AudioSource::play)
        .message("Stop", &AudioSource::stop)
        .message("Pause", &AudioSource::pause)
        .message("UnPause", &AudioSource::unPause);
}

AudioSource* AudioSource::playClipAtPoint(const std::shared_ptr<AudioClip>& clip, const Vec3& position, float volume) {
    if (!clip)
        return nullptr;
    World& world = Engine::current().world();
    GameObject* go = world.create("One shot audio");
    go->transform()->setPosition(position);
    auto* source = go->addComponent<AudioSource>();
    // Playback is started by hand below, so a later enable must not start the clip again.
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    source->volume = volume;
    source->setClip(clip);
    source->play();
    // The clip's length is its playing time at the default pitch of 1, which this source has here.
    world.destroy(go, clip->length());
    return source;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> newClip) {
    // Compared by object: setting the clip already held lets it play on, while another clip of the
    // same name replaces it.
    if (newClip.get() == clip.get())
        return;
    releaseVoice(main_);
    main_.playback.stop();
    clip.path = newClip ? newClip->name() : std::string();
    clip.asset = std::move(newClip);
}

void AudioSource::play() {
    if (!clip)
        return;
    // With the handle gone, mirror starts a new device voice for the clip taken here. A handle
    // kept across play would go on sounding the old clip and merely be seeked.
    releaseVoice(main_);
    main_.clip = clip.asset;
    main_.playback.play(clip->length());
}

void AudioSource::stop() {
    releaseVoice(main_);
    main_.playback.stop();
    for (Voice& v : oneShots_)
        releaseVoice(v);
    // The records have no destructor that frees a handle, so clearing before the releases above
    // would leave device voices running.
    oneShots_.clear();
}

void AudioSource::pause() {
    main_.playback.pause();
    for (Voice& v : oneShots_)
        v.playback.pause();
}

void AudioSource::unPause() {
    main_.playback.unPause();
    for (Voice& v : oneShots_)
        v.playback.unPause();
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot)
        return;
    Voice v;
    v.clip = oneShot;
    // A scale that is not finite counts as 1 and a negative one as 0; there is no upper limit.
    v.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
    v.playback.play(oneShot->length());
    if (v.playback.isPlaying())
        oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const {
    return main_.playback.isPlaying() ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.playback.isPlaying(); });
}

void AudioSource::onEnable() {
    module_ = &AudioModule::current();
    module_->add(this);
    if (playOnAwake && clip)
        play();
}

void AudioSource::onDisable() {
    stop();
    if (module_)
        module_->remove(this);
}

void AudioSource::onDestroy() { stop(); }

AudioSource::~AudioSource() {
    if (module_) {
        releaseVoice(main_);
        for (Voice& v : oneShots_)
            releaseVoice(v);
        module_->remove(this);
    }
}

void AudioSource::releaseVoice(Voice& v) {
    if (v.voice && module_)
        module_->device().release(v.voice);
    v.voice = 0;
}

VoiceParams AudioSource::paramsFor(const Voice& v, bool looping, const AudioModule& module) const {
    VoiceParams p;
    const float vol = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    // Volume 0.8, scale 0.5 and group volume 0.5 give a gain of 0.2.
    p.gain = mute ? 0.0f : vol * v.volumeScale * module.groupVolume(group);
    p.pitch = std::isfinite(pitch) ? pitch : 1.0f;
    p.loop = looping;
    p.minDistance = minDistance;
    p.maxDistance = maxDistance;
    // At blend 0.5 a source 10 units from the listener is placed 5 units away. At blend 0, or
    // without a listener, the position keeps its default.
    const float blend = std::isfinite(spatialBlend) ? std::clamp(spatialBlend, 0.0f, 1.0f) : 0.0f;
    // Pulling the placed position toward the listener fades from world sound to a flat one.
    if (module.hasListener() && blend > 0.0f)
        p.position = blend * module.toListenerSpace(transform()->position());
    return p;
}

void AudioSource::mirror(Voice& v, bool looping, bool frozen, AudioModule& module) {
    AudioDevice& device = module.device();
    if (!v.playback.isPlaying() && !v.playback.isPaused()) {
        releaseVoice(v);
        return;
    }
    const bool held = frozen || v.playback.isPaused() || !(pitch > 0.0f);
    const VoiceParams params = paramsFor(v, looping, module);
    if (!v.voice) {
        if (held)
            return; // started when time moves again
        v.voice = device.start(v.clip, v.playback.time(), params);
        return;
    }
    device.update(v.voice, params);
    if (held) {
        device.pause(v.voice);
        return;
    }
    device.resume(v.voice);
    // Small differences are left alone; a device at 1.95 s against game time 2.10 s is off by 0.15
    // and is seeked. A jump made by setTime reaches a running voice the same way.
    if (std::fabs(device.offset(v.voice) - v.playback.time()) > kMaxDrift)
        device.seek(v.voice, v.playback.time());
}

void AudioSource::advance(float dt, AudioModule& module) {
    const float rate = std::isfinite(pitch) ? pitch : 1.0f;
    main_.playback.advance(dt, rate, loop);
    for (Voice& v : oneShots_)
        v.playback.advance(dt, rate, false);
    if (module.hasOutput()) {
        const bool frozen = !(dt > 0.0f);
        mirror(main_, loop, frozen, module);
        for (Voice& v : oneShots_)
            mirror(v, false, frozen, module);
    }
    // Without output mirror does not run, so ended one-shots are released here before their
    // records are erased. Paused ones stay in the list.
    for (Voice& v : oneShots_)
        if (!v.playback.isPlaying() && !v.playback.isPaused())
            releaseVoice(v);
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const Voice& v) { return !v.playback.isPlaying() && !v.playback.isPaused(); }),
                    oneShots_.end());
}

} // namespace engine
