/*
 * Saves rendered sounds as sealed binary files and reads them back, so that a sound need not be
 * synthesised again. cachedSynthSound drives it: it tries find first and, on a miss, renders the
 * sound and hands it to store. Both sides must agree on one layout: magic, version, sample rate,
 * name length, name, sample count, samples, with the seal added last.
 */
#include "platform/audio/SoundCache.h"

#include <cstring>

#include "platform/audio/SoundSynth.h"
#include "platform/core/CacheFile.h"
#include "platform/core/ContentHash.h"

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x4e534647; // "GFSN"
constexpr std::uint32_t kVersion = 1;
// About 67 million samples, or 256 MiB of floats, so the byte count computed from an accepted
// header fits even a 32-bit size.
constexpr std::uint32_t kMaxSamples = 1u << 26;

template <class T>
void put(std::vector<std::uint8_t>& out, const T& v) {
    const std::size_t at = out.size();
    out.resize(at + sizeof v);
    std::memcpy(out.data() + at, &v, sizeof v);
}

template <class T>
bool get(const std::vector<std::uint8_t>& in, std::size_t& pos, T& v) {
    // pos never passes the end of the data, because it moves only after a length check; the
    // subtraction therefore cannot wrap.
    if (in.size() - pos < sizeof v)
        return false;
    std::memcpy(&v, in.data() + pos, sizeof v);
    pos += sizeof v;
    return true;
}

} // namespace

std::filesystem::path SoundCache::fileFor(const std::string& name) const {
    // The recipe fingerprint is the synthesiser's source, hashed when the build is configured.
    ContentHash h;
    h.add(name.data(), name.size());
    const std::string recipe = GF_SYNTH_RECIPE;
    h.add(recipe.data(), recipe.size());
    return dir_ / (h.hex() + ".sound");
}

std::shared_ptr<AudioClip> SoundCache::find(const std::string& name) const {
    std::optional<std::vector<std::uint8_t>> bytes = readCacheFile(fileFor(name));
    if (!bytes || !unsealCacheBytes(*bytes))
        return nullptr;
    std::size_t pos = 0;
    std::uint32_t magic = 0, version = 0, nameSize = 0, count = 0;
    std::int32_t rate = 0;
    // The order matters: the name's length is checked against the remaining bytes before they are
    // compared. Comparing the stored name also rejects a file reached through a hash collision.
    if (!get(*bytes, pos, magic) || !get(*bytes, pos, version) || magic != kMagic || version != kVersion ||
        !get(*bytes, pos, rate) || rate <= 0 || !get(*bytes, pos, nameSize) || nameSize != name.size() ||
        bytes->size() - pos < nameSize || std::memcmp(bytes->data() + pos, name.data(), nameSize) != 0)
        return nullptr;
    pos += nameSize;
    // The samples must fill the rest exactly, so both a short file and one with extra bytes are
    // refused.
    if (!get(*bytes, pos, count) || count > kMaxSamples || bytes->size() - pos != count * sizeof(float))
        return nullptr;
    std::vector<float> samples(count);
    std::memcpy(samples.data(), bytes->data() + pos, count * sizeof(float));
    return std::make_shared<AudioClip>(name, std::move(samples), rate);
}

bool SoundCache::store(const AudioClip& clip) const {
    std::vector<std::uint8_t> out;
    // Sized once: the header, the name, the samples and the seal.
    out.reserve(5 * sizeof(std::uint32_t) + clip.name().size() + clip.samples().size() * sizeof(float) +
                sizeof(std::uint64_t));
    put(out, kMagic);
    put(out, kVersion);
    put(out, static_cast<std::int32_t>(clip.sampleRate()));
    put(out, static_cast<std::uint32_t>(clip.name().size()));
    out.insert(out.end(), clip.name().begin(), clip.name().end());
    put(out, static_cast<std::uint32_t>(clip.samples().size()));
    const std::size_t at = out.size();
    out.resize(at + clip.samples().size() * sizeof(float));
    std::memcpy(out.data() + at, clip.samples().data(), clip.samples().size() * sizeof(float));
    // Sealed last, so that the header, name and samples are all in place by then.
    sealCacheBytes(out);
    return writeCacheFile(fileFor(clip.name()), out);
}

std::shared_ptr<AudioClip> cachedSynthSound(const std::string& name, const std::filesystem::path& cacheDir) {
    if (!SoundSynth::has(name))
        return nullptr;
    if (cacheDir.empty())
        return SoundSynth::make(name);
    const SoundCache cache(cacheDir / "sounds");
    if (auto clip = cache.find(name))
        return clip;
    std::shared_ptr<AudioClip> clip = SoundSynth::make(name);
    if (clip)
        cache.store(*clip);
    return clip;
}

} // namespace engine
