#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

// Synthesised sounds rendered once and kept under `directory`. A file is keyed by the sound's
// name and by the synthesiser's own source, so changing a recipe renders again; a damaged or
// foreign file is never trusted: the sound is rendered again and the file written over.
class SoundCache {
public:
    explicit SoundCache(std::filesystem::path directory) : dir_(std::move(directory)) {}

    // The sound as stored, or null when there is no sound file for it that reads back whole.
    std::shared_ptr<AudioClip> find(const std::string& name) const;
    // Writes the sound's file; false when the folder cannot be written (the caller keeps the
    // clip in memory either way).
    bool store(const AudioClip& clip) const;
    std::filesystem::path fileFor(const std::string& name) const;

private:
    std::filesystem::path dir_;
};

// The named synthesised sound, from the cache under `cacheDir` when it has it, else rendered
// (and then stored there). An empty cacheDir renders every time. Null for an unknown name.
std::shared_ptr<AudioClip> cachedSynthSound(const std::string& name, const std::filesystem::path& cacheDir);

} // namespace engine
