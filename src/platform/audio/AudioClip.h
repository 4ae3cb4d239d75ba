#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A mono PCM sound held as float samples in [-1, 1].
class AudioClip {
public:
    // Takes float samples; non-finite samples become 0 and the rest are clamped to [-1, 1].
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    // Builds a clip from 16-bit signed samples.
    static AudioClip fromInt16(std::string name, std::span<const int16_t> samples, int sampleRate);

    // Asset loader: sounds synthesised by name ("synth/rifle_shot") or Ogg Vorbis files of the
    // content ("audio/music/menu.ogg"); throws ContentError for an unknown name or a bad file.
    static std::shared_ptr<AudioClip> loadAsset(const std::string& path, Engine& engine);
    // An Ogg Vorbis file, mixed down to mono. Only its headers are read here: the samples are
    // decoded from memory the first time they are asked for, so music that never plays (a
    // level scene names the music of every mode it serves) costs no decoding.
    static std::shared_ptr<AudioClip> loadOgg(const std::string& name, const std::filesystem::path& file);

    // The asset name content refers to (e.g. "synth/rifle_shot").
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int sampleCount() const;
    // Length in seconds at pitch 1.
    float length() const;
    const std::vector<float>& samples() const { return pcm(); }

    // The samples as 16-bit signed integers, for upload to the device.
    std::vector<int16_t> toInt16() const;
    // Root mean square of the samples (0 for an empty clip).
    float rms() const;

private:
    AudioClip(std::string name, std::vector<unsigned char> encoded, int sampleRate, int frames);
    const std::vector<float>& pcm() const;

    std::string name_;
    mutable std::vector<float> samples_;
    mutable std::vector<unsigned char> encoded_; // Ogg Vorbis not decoded yet
    int sampleRate_;
    int encodedFrames_ = 0;
};

} // namespace engine
