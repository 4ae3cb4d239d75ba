/*
 * Has stb_vorbis decode a whole file to interleaved 16-bit samples, then averages the channels of
 * each frame into one float.
 */
#include "platform/audio/OggDecoder.h"

#include <cstdlib>

// Last: the decoder's header defines short macro names.
#include <stb/stb_vorbis.h>

namespace engine {

std::optional<DecodedSound> decodeOggMono(const std::filesystem::path& file) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &pcm);
    if (frames <= 0 || channels <= 0 || rate <= 0 || !pcm) {
        // The buffer is malloc memory owned by this function; free accepts null.
        std::free(pcm);
        return std::nullopt;
    }
    DecodedSound out;
    out.sampleRate = rate;
    out.samples.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += static_cast<float>(pcm[static_cast<size_t>(i) * static_cast<size_t>(channels) + static_cast<size_t>(c)]);
        // Averages and scales in one division: stereo values 16384 and 0 give 16384 / 65536 =
        // 0.25.
        out.samples[static_cast<size_t>(i)] = sum / (32768.0f * static_cast<float>(channels));
    }
    std::free(pcm);
    return out;
}

} // namespace engine
