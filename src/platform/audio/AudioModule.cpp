/*
 * Runs the sound side of each frame. The render step first takes the current listener's position
 * and rotation, then advances every registered source with the frame's time, passing itself along
 * so sources can reach the device and listener space. Sources and listeners are held as raw
 * pointers, so they have to unregister before they die.
 */
#include "platform/audio/AudioModule.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

AudioModule::AudioModule(Engine& engine) : AudioModule(engine, AudioSettings{!engine.config().headless}) {}

AudioModule::AudioModule(Engine& engine, AudioSettings settings) : engine_(engine) {
    if (!settings.openDevice)
        return;
    std::string error;
    if (!device_.open(&error))
        engine_.log().write(LogLevel::Warning, "audio: " + error + "; playing on without sound");
}

AudioModule::~AudioModule() {
    // Sources outliving the module (engine teardown order) must not call back into it.
    for (AudioSource* s : sources_)
        if (s)
            s->detachFromModule();
    device_.close();
}

AudioModule& AudioModule::current() { return Engine::current().module<AudioModule>(); }

void AudioModule::setMasterVolume(float volume) {
    // NaN and infinity fall back to 1, and negatives become 0. Unlike group volumes, values above
    // 1 are kept.
    masterVolume_ = std::isfinite(volume) ? std::max(0.0f, volume) : 1.0f;
    device_.setMasterGain(masterVolume_);
}

void AudioModule::setGroupVolume(AudioGroup group, float volume) {
    groupVolumes_[static_cast<size_t>(group)] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void AudioModule::add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioModule::remove(AudioSource* source) {
    // The slot is nulled, not erased, so indices stay valid when a source is removed during
    // renderStep, which compacts the list afterwards.
    std::replace(sources_.begin(), sources_.end(), source, static_cast<AudioSource*>(nullptr));
}

void AudioModule::add(AudioListener* listener) {
    // Adding a listener again moves it to the back, making it the current one.
    remove(listener);
    listeners_.push_back(listener);
}

void AudioModule::remove(AudioListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

AudioListener* AudioModule::listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

Vec3 AudioModule::toListenerSpace(const Vec3& world) const {
    if (!hasListener_)
        return world;
    // Subtract first, then undo the rotation: an unrotated listener at (0,0,5) hears a sound at
    // (0,0,8) at (0,0,3), straight ahead.
    return glm::inverse(listenerRotation_) * (world - listenerPosition_);
}

void AudioModule::renderStep() {
    // Reset each frame, so once the last listener is gone, world positions pass through unchanged.
    hasListener_ = false;
    if (AudioListener* l = listener()) {
        listenerPosition_ = l->transform()->position();
        listenerRotation_ = l->transform()->rotation();
        hasListener_ = true;
    }
    const float dt = engine_.clock().deltaTime();
    // By index: a source may start another (play at point) while being advanced.
    for (size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* s = sources_[i])
            s->advance(dt, *this);
    sources_.erase(std::remove(sources_.begin(), sources_.end(), nullptr), sources_.end());
}

} // namespace engine
