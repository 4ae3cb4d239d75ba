#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// The game's sounds, made by code from tones, noise and envelopes and named so content can refer
// to them ("synth/rifle_shot"). Every sound has a fixed seed: the same name always gives the same
// samples.
class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr const char* kPrefix = "synth/";

    // Every sound name, in a stable order.
    static std::vector<std::string> names();
    // True when `name` is a synthesised sound.
    static bool has(const std::string& name);
    // Renders the named sound; nullptr when the name is unknown.
    static std::shared_ptr<AudioClip> make(const std::string& name);
};

} // namespace engine
