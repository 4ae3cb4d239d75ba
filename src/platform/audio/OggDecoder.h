#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct DecodedSound {
    std::vector<float> samples; // mono, [-1, 1]
    int sampleRate = 0;
};

// Decodes an Ogg Vorbis file, its channels mixed down to mono; nothing when the file is missing
// or is not Ogg Vorbis.
std::optional<DecodedSound> decodeOggMono(const std::filesystem::path& file);

} // namespace engine
