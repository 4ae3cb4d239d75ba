/*
 * Turns Ogg Vorbis bytes held in memory into stream facts or mono float samples using stb_vorbis.
 * Both entry points check the size first and report failure as an empty optional. probeOgg()
 * closes its decoder before returning, while decodeOggMono() decodes the whole stream and frees
 * the library's buffer on each path.
 */
#include "platform/audio/OggDecoder.h"

#include <climits>
#include <cstdlib>

// Last: the decoder's header defines short macro names.
#include <stb/stb_vorbis.h>

namespace engine {

namespace {
// stb_vorbis takes the length as an int, so a larger size would not survive the cast.
bool fitsDecoder(std::span<const unsigned char> bytes) { return !bytes.empty() && bytes.size() <= INT_MAX; }
} // namespace

std::optional<OggInfo> probeOgg(std::span<const unsigned char> bytes) {
    if (!fitsDecoder(bytes))
        return std::nullopt;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!v)
        return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    const unsigned int frames = stb_vorbis_stream_length_in_samples(v);
    stb_vorbis_close(v);
    // A length of 0 means stb_vorbis could not determine it. The INT_MAX limits keep the casts
    // below from overflowing.
    if (info.channels <= 0 || info.sample_rate == 0 || info.sample_rate > INT_MAX || frames == 0 || frames > INT_MAX)
        return std::nullopt;
    return OggInfo{static_cast<int>(info.sample_rate), static_cast<int>(frames)};
}

std::optional<DecodedSound> decodeOggMono(std::span<const unsigned char> bytes) {
    if (!fitsDecoder(bytes))
        return std::nullopt;
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
    if (frames <= 0 || channels <= 0 || rate <= 0 || !pcm) {
        // pcm may still be null here, which free() accepts.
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
        // Dividing by the channel count averages the channels and keeps the result in [-1, 1].
        // Stereo values 16384 and 0 give 16384 / 65536 = 0.25.
        out.samples[static_cast<size_t>(i)] = sum / (32768.0f * static_cast<float>(channels));
    }
    std::free(pcm);
    return out;
}

} // namespace engine
