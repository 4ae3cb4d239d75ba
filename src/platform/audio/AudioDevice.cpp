/*
 * Plays clips through OpenAL. start() uploads a clip once through bufferFor(), binds the shared
 * buffer to a new source and records that source in voices_. The calls that take a voice look it
 * up there first, so stale or zero handles do nothing. buffers_ and voices_ are both keyed or
 * filled with plain clip addresses, so forget() has to run while a clip that still has voices is
 * alive. open() must succeed before sound is produced, and close() empties both maps.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

namespace {
ALCdevice* dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* ctx(void* p) { return static_cast<ALCcontext*>(p); }

// A play position OpenAL takes: inside the clip. Its end is already past the last sample (OpenAL
// Soft refuses it; the browser's OpenAL steps off the end of its buffer list and throws).
float offsetInside(const AudioClip& clip, float offset) {
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires. A 2 s clip asked for 5 s gives 1.999, and a 0.5 ms clip gives 0.
    return std::clamp(offset, 0.0f, std::max(0.0f, clip.length() - 1e-3f));
}
} // namespace

AudioDevice::~AudioDevice() { close(); }

bool AudioDevice::open(std::string* error) {
    if (isOpen())
        return true;
    ALCdevice* d = alcOpenDevice(nullptr);
    if (!d) {
        if (error)
            *error = "no audio output device could be opened";
        return false;
    }
    ALCcontext* c = alcCreateContext(d, nullptr);
    // Creation and activation share one failure path, so c may be null here or a context that has
    // to be destroyed before its device is closed.
    if (!c || alcMakeContextCurrent(c) != ALC_TRUE) {
        if (c)
            alcDestroyContext(c);
        alcCloseDevice(d);
        if (error)
            *error = "the audio device refused a context";
        return false;
    }
    // The members are set only once everything has succeeded. isOpen() tests context_, so a failed
    // attempt leaves the object closed and open() can be tried again.
    device_ = d;
    context_ = c;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // The listener never moves: voices are placed in its space.
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    // The first three values are the direction faced (-z), the last three the up direction (+y).
    const ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
    return true;
}

// Sources go before buffers because OpenAL refuses to delete a buffer still attached to a source.
// A second call returns at once, so the destructor may follow an explicit close().
void AudioDevice::close() {
    if (!isOpen())
        return;
    for (auto& [voice, clip] : voices_) {
        ALuint s = voice;
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
    voices_.clear();
    for (auto& [clip, buffer] : buffers_) {
        ALuint b = buffer.id;
        alDeleteBuffers(1, &b);
    }
    buffers_.clear();
    // The context stops being current before it is destroyed, and is destroyed before the device,
    // which cannot be closed while it still owns a context.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(ctx(context_));
    alcCloseDevice(dev(device_));
    context_ = nullptr;
    device_ = nullptr;
}

// Runs before each lookup in bufferFor(). Without it, a new clip allocated at a freed clip's
// address would find the old entry and play the old sound.
void AudioDevice::dropExpiredBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            ALuint b = it->second.id;
            alDeleteBuffers(1, &b);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

uint32_t AudioDevice::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    dropExpiredBuffers();
    if (auto it = buffers_.find(clip.get()); it != buffers_.end())
        return it->second.id;
    ALuint b = 0;
    // Reading the error clears it, so the check below sees only a failure of alGenBuffers.
    alGetError();
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR)
        return 0;
    const std::vector<int16_t> pcm = clip->toInt16();
    // OpenAL copies the data, so pcm may go out of scope afterwards. The size is in bytes: 22050
    // samples are 44100 bytes.
    alBufferData(b, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // Nothing is cached on failure, so the next start of this clip tries the upload again.
        alDeleteBuffers(1, &b);
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, b};
    return b;
}

AudioDevice::Voice AudioDevice::start(const std::shared_ptr<const AudioClip>& clip, float offset,
                                      const VoiceParams& params) {
    if (!isOpen() || !clip || clip->sampleCount() == 0)
        return 0;
    const ALuint buffer = bufferFor(clip);
    if (!buffer)
        return 0;
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR)
        return 0; // out of voices: this one goes unheard
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    // Must come before update(), which ignores voices missing from the map.
    voices_[s] = clip.get();
    update(s, params);
    // Set before playing: a source that has not started keeps the offset for its next play.
    alSourcef(s, AL_SEC_OFFSET, offsetInside(*clip, offset));
    alSourcePlay(s);
    return s;
}

void AudioDevice::update(Voice voice, const VoiceParams& p) {
    if (!isOpen() || !voices_.count(voice))
        return;
    alSourcef(voice, AL_GAIN, std::max(0.0f, p.gain));
    // OpenAL accepts only a positive pitch, so zero or less becomes 0.01.
    alSourcef(voice, AL_PITCH, std::clamp(p.pitch, 0.01f, 4.0f));
    // OpenAL looks down -z; the engine looks down +z.
    alSource3f(voice, AL_POSITION, p.position.x, p.position.y, -p.position.z);
    // With the clamped inverse model and default rolloff, a reference distance of 1 gives a
    // quarter of the gain at distance 4. Past the maximum distance the gain falls no further.
    alSourcef(voice, AL_REFERENCE_DISTANCE, std::max(0.01f, p.minDistance));
    alSourcef(voice, AL_MAX_DISTANCE, std::max(p.minDistance, p.maxDistance));
    alSourcei(voice, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::pause(Voice voice) {
    if (isOpen() && voices_.count(voice))
        alSourcePause(voice);
}

void AudioDevice::resume(Voice voice) {
    if (!isOpen() || !voices_.count(voice))
        return;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // Playing a source that is already playing would restart it from the beginning, and a stopped
    // one would sound again, so only a paused source is touched.
    if (state == AL_PAUSED)
        alSourcePlay(voice);
}

float AudioDevice::offset(Voice voice) const {
    if (!isOpen() || !voices_.count(voice))
        return 0.0f;
    ALfloat t = 0.0f;
    alGetSourcef(voice, AL_SEC_OFFSET, &t);
    return t;
}

void AudioDevice::seek(Voice voice, float offset) {
    if (!isOpen())
        return;
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second)
        return;
#ifdef __EMSCRIPTEN__
    // The browser's OpenAL cannot seek a source that has played to its end (it steps past its
    // buffer list); rewound, the source takes the offset for its next play as OpenAL Soft does.
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED)
        alSourceRewind(voice);
#endif
    alSourcef(voice, AL_SEC_OFFSET, offsetInside(*it->second, offset));
}

bool AudioDevice::active(Voice voice) const {
    if (!isOpen() || !voices_.count(voice))
        return false;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // A paused voice still counts as active; one that has reached its end does not.
    return state == AL_PLAYING || state == AL_PAUSED;
}

void AudioDevice::release(Voice voice) {
    auto it = voices_.find(voice);
    if (!isOpen() || it == voices_.end())
        return;
    ALuint s = voice;
    alSourceStop(s);
    alDeleteSources(1, &s);
    voices_.erase(it);
}

// Voices are removed first, since their sources hold the buffer deleted afterwards. Clips are
// matched by address, not by name.
void AudioDevice::forget(const AudioClip& clip) {
    if (!isOpen())
        return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second == &clip) {
            ALuint s = it->first;
            alSourceStop(s);
            alDeleteSources(1, &s);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    if (auto it = buffers_.find(&clip); it != buffers_.end()) {
        ALuint b = it->second.id;
        alDeleteBuffers(1, &b);
        buffers_.erase(it);
    }
}

void AudioDevice::setMasterGain(float gain) {
    // The gain is not remembered: a value set while closed is lost and must be set again after
    // open().
    if (isOpen())
        alListenerf(AL_GAIN, std::max(0.0f, gain));
}

} // namespace engine
