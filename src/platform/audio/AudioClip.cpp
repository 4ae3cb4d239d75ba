/*
 * Holds a mono sound either as float samples or as Ogg bytes that are decoded when samples are
 * first needed. loadAsset tries the synthesised sounds, then .ogg content, which is only probed
 * for its rate and frame count. Methods that need samples go through pcm, while count and length
 * work without decoding.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/audio/SoundCache.h"
#include "platform/audio/OggDecoder.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(std::max(1, sampleRate)) {
    // Keeps samples within -1 to 1, which toInt16 relies on to stay in range.
    for (float& s : samples_)
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

AudioClip::AudioClip(std::string name, std::vector<unsigned char> encoded, int sampleRate, int frames)
    : name_(std::move(name)), encoded_(std::move(encoded)), sampleRate_(std::max(1, sampleRate)),
      encodedFrames_(frames) {}

// Swapping the bytes out first means decoding is tried once, even when it fails. After a failure
// the clip has no samples, so sampleCount drops from the probed count to 0.
const std::vector<float>& AudioClip::pcm() const {
    if (encoded_.empty())
        return samples_;
    std::vector<unsigned char> encoded;
    encoded.swap(encoded_);
    if (auto decoded = decodeOggMono(encoded)) {
        samples_ = std::move(decoded->samples);
        for (float& s : samples_)
            s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    } else {
        Log::warning("sound '" + name_ + "' could not be decoded; it stays silent");
    }
    return samples_;
}

int AudioClip::sampleCount() const {
    return encoded_.empty() ? static_cast<int>(samples_.size()) : encodedFrames_;
}

// Dividing by 32768 maps -32768 to exactly -1, and 32767 to just under 1.
AudioClip AudioClip::fromInt16(std::string name, std::span<const int16_t> samples, int sampleRate) {
    std::vector<float> f(samples.size());
    std::transform(samples.begin(), samples.end(), f.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return AudioClip(std::move(name), std::move(f), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(const std::string& path, Engine& engine) {
    if (auto clip = cachedSynthSound(path, engine.application().cacheDir))
        return clip;
    // The ending is case-sensitive, so a path ending in ".OGG" reaches the throw.
    if (path.ends_with(".ogg"))
        return loadOgg(path, engine.config().contentDir / path);
    throw ContentError("sound '" + path + "' is neither one of the synthesised sounds (names start with \"" +
                       SoundSynth::kPrefix + "\") nor an .ogg file of the content");
}

std::shared_ptr<AudioClip> AudioClip::loadOgg(const std::string& name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto info = probeOgg(bytes);
    if (!in || !info)
        throw ContentError("sound '" + name + "': " + file.string() + " is missing or not an Ogg Vorbis file");
    return std::shared_ptr<AudioClip>(new AudioClip(name, std::move(bytes), info->sampleRate, info->frames));
}

float AudioClip::length() const {
    return static_cast<float>(sampleCount()) / static_cast<float>(sampleRate_);
}

std::vector<int16_t> AudioClip::toInt16() const {
    const std::vector<float>& samples = pcm();
    std::vector<int16_t> out(samples.size());
    // The factor 32767 keeps 1.0 within int16_t. A sample of 16384 comes in as 0.5, scales to
    // 16383.5 and rounds back to 16384, but -32768 returns as -32767.
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](float s) { return static_cast<int16_t>(std::lround(s * 32767.0f)); });
    return out;
}

float AudioClip::rms() const {
    const std::vector<float>& samples = pcm();
    // Avoids dividing zero by zero for a silent clip without samples.
    if (samples.empty())
        return 0.0f;
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

} // namespace engine
