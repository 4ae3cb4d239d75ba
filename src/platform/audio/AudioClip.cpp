/*
 * Holds mono sound as floats and converts it to and from 16-bit integers. Loading tries the
 * synthesised sounds first, then Ogg files by extension, and throws when neither fits. Every route
 * that builds a clip here ends in the one constructor, which establishes the sample range the
 * conversions rely on.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundCache.h"
#include "platform/audio/OggDecoder.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"

namespace engine {

// A rate below 1 becomes 1, so length() never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(std::max(1, sampleRate)) {
    for (float& s : samples_)
        s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
}

AudioClip AudioClip::fromInt16(std::string name, std::span<const int16_t> samples, int sampleRate) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1, while 32767 lands just below 1.
    std::transform(samples.begin(), samples.end(), f.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return AudioClip(std::move(name), std::move(f), sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(const std::string& path, Engine& engine) {
    if (auto clip = cachedSynthSound(path, engine.application().cacheDir))
        return clip;
    if (path.ends_with(".ogg"))
        return loadOgg(path, engine.config().contentDir / path);
    throw ContentError("sound '" + path + "' is neither one of the synthesised sounds (names start with \"" +
                       SoundSynth::kPrefix + "\") nor an .ogg file of the content");
}

std::shared_ptr<AudioClip> AudioClip::loadOgg(const std::string& name, const std::filesystem::path& file) {
    auto decoded = decodeOggMono(file);
    if (!decoded)
        throw ContentError("sound '" + name + "': " + file.string() + " is missing or not an Ogg Vorbis file");
    return std::make_shared<AudioClip>(name, std::move(decoded->samples), decoded->sampleRate);
}

float AudioClip::length() const {
    return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
}

std::vector<int16_t> AudioClip::toInt16() const {
    std::vector<int16_t> out(samples_.size());
    // Scaling by 32767 keeps full scale inside int16: 1.0 gives 32767 and -1.0 gives -32767, where
    // 32768 would overflow at 1.0. A sample of 0.5 gives 16383.5, which rounds to 16384.
    std::transform(samples_.begin(), samples_.end(), out.begin(),
                   [](float s) { return static_cast<int16_t>(std::lround(s * 32767.0f)); });
    return out;
}

float AudioClip::rms() const {
    if (samples_.empty())
        return 0.0f;
    // Summed in double so that long clips do not lose small squares to rounding. Samples 0.5 and
    // -0.5 give 0.5.
    double sum = 0.0;
    for (float s : samples_)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

} // namespace engine
