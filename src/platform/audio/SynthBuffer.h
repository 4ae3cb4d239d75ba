#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Amplitude envelope: linear attack, optional hold, then an exponential or linear release
// that reaches silence at the end of the note.
struct SynthEnvelope {
    float attack = 0.002f;
    float hold = 0.0f;
    // Release shape: larger values fall faster; 0 is a straight line to zero.
    float curve = 5.0f;
};

enum class SynthWave { Sine, Square, Saw, Triangle };

// A mono sample buffer with the building blocks the game's sounds are made of: tones with pitch
// sweeps, filtered noise bursts and envelopes. Writes that run past the end are cut, or wrap
// around in loop mode so a looping clip joins without a seam. Noise comes from a seeded
// generator, so the same calls always give the same samples.
class SynthBuffer {
public:
    SynthBuffer(int sampleRate, float seconds, uint32_t seed, bool wrap = false);

    // Adds a tone from `start` for `duration` seconds, sweeping exponentially from `freqFrom` to
    // `freqTo` Hz, at peak amplitude `amp`.
    void tone(float start, float duration, float freqFrom, float freqTo, float amp, SynthWave wave,
              SynthEnvelope env = {});
    // Adds white noise shaped by one-pole filters: `lowCut`/`highCut` in Hz (0 = off).
    void noise(float start, float duration, float amp, SynthEnvelope env = {}, float highCut = 0.0f,
               float lowCut = 0.0f);
    // Adds a tone whose pitch wobbles by `vibratoDepth` (fraction) at `vibratoRate` Hz, mixed with
    // breathy noise: the stuff of groans and voice-like blips.
    void voice(float start, float duration, float freq, float vibratoRate, float vibratoDepth, float amp,
               float breath, SynthEnvelope env = {});
    // Multiplies the whole buffer by `gain`, then bends peaks softly so nothing clips.
    void finish(float gain);

    float seconds() const;
    int sampleRate() const { return rate_; }
    std::vector<float>& samples() { return data_; }
    std::vector<float> take() { return std::move(data_); }

private:
    float envelopeAt(float t, float duration, const SynthEnvelope& env) const;
    float randomUnit();
    // Index into the buffer for sample `i` counted from the buffer start, or -1 past the end.
    long slot(long i) const;

    std::vector<float> data_;
    int rate_;
    uint32_t state_;
    bool wrap_;
};

} // namespace engine
