#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec3.hpp>

namespace engine {

class AudioClip;

// How a voice sounds this frame. The position is in the listener's space, in engine axes
// (x right, y up, z forward); (0,0,0) sounds at the listener, without direction.
struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    glm::vec3 position{0.0f};
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool loop = false;
};

// The OpenAL output: one device and context, clip buffers and playing voices. Every operation is
// safe to call when no device is open and then does nothing, so callers need not care whether
// sound is heard. Only output lives here; whether something is playing is decided elsewhere.
class AudioDevice {
public:
    using Voice = uint32_t; // 0 = no voice

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Opens the default device; on failure returns false, fills `error` and stays closed.
    bool open(std::string* error = nullptr);
    // Releases every voice and buffer and closes the device.
    void close();
    bool isOpen() const { return context_ != nullptr; }

    // Starts `clip` on a fresh voice at `offset` seconds; 0 when closed or out of voices.
    Voice start(const std::shared_ptr<const AudioClip>& clip, float offset, const VoiceParams& params);
    // Updates gain, pitch, position and loop of a playing voice.
    void update(Voice voice, const VoiceParams& params);
    void pause(Voice voice);
    void resume(Voice voice);
    // Playback position of a voice in seconds (0 when closed or unknown).
    float offset(Voice voice) const;
    void seek(Voice voice, float offset);
    // True while OpenAL still renders the voice.
    bool active(Voice voice) const;
    // Stops and frees a voice; unknown voices are ignored.
    void release(Voice voice);
    // Drops the cached buffer of a clip about to be destroyed (its voices stop).
    void forget(const AudioClip& clip);
    // Master gain of everything heard.
    void setMasterGain(float gain);

private:
    uint32_t bufferFor(const std::shared_ptr<const AudioClip>& clip);
    void dropExpiredBuffers();

    void* device_ = nullptr;
    void* context_ = nullptr;
    struct Buffer {
        // A freed clip's address may come back for another clip: the weak pointer tells them apart.
        std::weak_ptr<const AudioClip> clip;
        uint32_t id;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::unordered_map<Voice, const AudioClip*> voices_;
};

} // namespace engine
