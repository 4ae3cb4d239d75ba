#pragma once

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct DecodedSound {
    std::vector<float> samples; // mono, [-1, 1]
    int sampleRate = 0;
};

struct OggInfo {
    int sampleRate = 0;
    int frames = 0;
};

// Reads an Ogg Vorbis stream's headers and length without decoding it; nothing when the bytes
// are not Ogg Vorbis.
std::optional<OggInfo> probeOgg(std::span<const unsigned char> bytes);

// Decodes an Ogg Vorbis stream held in memory, its channels mixed down to mono; nothing when the
// bytes are not Ogg Vorbis.
std::optional<DecodedSound> decodeOggMono(std::span<const unsigned char> bytes);

} // namespace engine
