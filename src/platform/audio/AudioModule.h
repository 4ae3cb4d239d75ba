#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioGroup.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;
class Engine;

struct AudioSettings {
    // Whether to open an output device at all. Headless runs leave it off and never touch one.
    bool openDevice = false;
};

// Drives every audio source in the render phase: advances their playing state by the frame's
// game time and mirrors it to the output device, placed relative to the active listener.
class AudioModule : public EngineModule {
public:
    // Opens a device unless the engine runs headless.
    explicit AudioModule(Engine& engine);
    AudioModule(Engine& engine, AudioSettings settings);
    ~AudioModule() override;

    // The module of the current engine, created on first use.
    static AudioModule& current();

    void renderStep() override;

    // True when sound is really heard (a device is open).
    bool hasOutput() const { return device_.isOpen(); }
    AudioDevice& device() { return device_; }
    // Master volume of everything heard, like a listener's volume.
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    // Volume of every source of a group (the effects and music switches), 0..1.
    float groupVolume(AudioGroup group) const { return groupVolumes_[static_cast<size_t>(group)]; }
    void setGroupVolume(AudioGroup group, float volume);

    // Sources and listeners register while enabled.
    void add(AudioSource* source);
    void remove(AudioSource* source);
    void add(AudioListener* listener);
    void remove(AudioListener* listener);
    // The listener sounds are heard from: the last one enabled, or none.
    AudioListener* listener() const;

    // True when a listener was placed this frame.
    bool hasListener() const { return hasListener_; }
    // A world position in the listener's space (x right, y up, z forward).
    Vec3 toListenerSpace(const Vec3& world) const;

private:
    Engine& engine_;
    AudioDevice device_;
    float masterVolume_ = 1.0f;
    std::array<float, 2> groupVolumes_{1.0f, 1.0f};
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    Vec3 listenerPosition_{0.0f};
    Quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasListener_ = false;
};

} // namespace engine
