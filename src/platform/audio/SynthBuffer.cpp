/*
 * Builds sounds by adding layers into one float buffer. The generator methods turn seconds into
 * sample indices, ask slot where each sample lands, and add a waveform or filtered noise scaled by
 * envelopeAt. Noise draws come from one shared random state, so the order of noise and voice calls
 * affects the result. Call finish last, once the layers are mixed, because it reshapes whatever
 * the buffer holds.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Phase counts cycles, not radians, and only its fraction matters, so callers may let it grow.
// Results stay within -1 to 1.
float waveAt(SynthWave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
    case SynthWave::Sine: return std::sin(kTwoPi * p);
    case SynthWave::Square: return p < 0.5f ? 1.0f : -1.0f;
    case SynthWave::Saw: return 2.0f * p - 1.0f;
    case SynthWave::Triangle: return 1.0f - 4.0f * std::fabs(p - 0.5f);
    }
    return 0.0f;
}

// Coefficient of a one-pole low-pass filter with the given cut-off.
float onePole(float cutoff, int rate) {
    // For example, 1800 Hz at a rate of 22050 gives about 0.40: the filter moves 40% of the way to
    // its input per sample.
    return 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(rate));
}
} // namespace

// Adding 0.5 rounds to the nearest sample, and a negative length gives an empty buffer. A zero
// seed is replaced because xorshift never leaves zero.
SynthBuffer::SynthBuffer(int sampleRate, float seconds, uint32_t seed, bool wrap)
    : data_(static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate) + 0.5f), 0.0f),
      rate_(sampleRate), state_(seed ? seed : 0x9e3779b9u), wrap_(wrap) {}

float SynthBuffer::seconds() const {
    return static_cast<float>(data_.size()) / static_cast<float>(rate_);
}

// With 100 samples, index 130 becomes 30 in wrap mode and -1 otherwise. The empty check also keeps
// the modulo from dividing by zero.
long SynthBuffer::slot(long i) const {
    const long n = static_cast<long>(data_.size());
    if (n == 0 || i < 0)
        return -1;
    if (i < n)
        return i;
    return wrap_ ? i % n : -1;
}

float SynthBuffer::randomUnit() {
    // xorshift32: tiny, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly, giving values from -1 up to just below 1.
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float SynthBuffer::envelopeAt(float t, float duration, const SynthEnvelope& env) const {
    if (t < 0.0f || t >= duration)
        return 0.0f;
    // A zero attack skips the ramp, which also avoids dividing by zero.
    if (env.attack > 0.0f && t < env.attack)
        return t / env.attack;
    const float releaseStart = env.attack + env.hold;
    if (t < releaseStart)
        return 1.0f;
    // If attack and hold fill the note, the release is never reached and the sound stops at full
    // level.
    const float span = std::max(1e-4f, duration - releaseStart);
    const float x = std::clamp((t - releaseStart) / span, 0.0f, 1.0f);
    // This must come first: a curve of 0 would make the divisor below zero.
    if (env.curve <= 0.0f)
        return 1.0f - x;
    // Exponential fall, rescaled so it lands exactly on zero at the end of the note.
    const float floor = std::exp(-env.curve);
    return (std::exp(-env.curve * x) - floor) / (1.0f - floor);
}

void SynthBuffer::tone(float start, float duration, float freqFrom, float freqTo, float amp, SynthWave wave,
                       SynthEnvelope env) {
    const long first = std::lround(start * static_cast<float>(rate_));
    const long count = std::lround(duration * static_cast<float>(rate_));
    // A geometric sweep needs two positive ends; otherwise the pitch stays at freqFrom. From 400
    // to 100 Hz the ratio is 0.25, so halfway gives 200 Hz.
    const float ratio = freqFrom > 0.0f && freqTo > 0.0f ? freqTo / freqFrom : 1.0f;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        const long at = slot(first + i);
        if (at < 0)
            break;
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        const float freq = freqFrom * std::pow(ratio, t / std::max(duration, 1e-4f));
        // Summing the phase step by step keeps the wave continuous while the pitch changes.
        phase += static_cast<double>(freq) / rate_;
        data_[static_cast<size_t>(at)] += amp * envelopeAt(t, duration, env) * waveAt(wave, static_cast<float>(phase));
    }
}

void SynthBuffer::noise(float start, float duration, float amp, SynthEnvelope env, float highCut, float lowCut) {
    const long first = std::lround(start * static_cast<float>(rate_));
    const long count = std::lround(duration * static_cast<float>(rate_));
    // Switched-off filters become neutral: 1 passes the input through, and 0 keeps drift at zero.
    const float lp = highCut > 0.0f ? onePole(highCut, rate_) : 1.0f;
    const float hp = lowCut > 0.0f ? onePole(lowCut, rate_) : 0.0f;
    float low = 0.0f, drift = 0.0f;
    for (long i = 0; i < count; ++i) {
        const long at = slot(first + i);
        if (at < 0)
            break;
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        low += lp * (randomUnit() - low);
        drift += hp * (low - drift);
        // Subtracting the slow average removes the lows.
        const float s = low - drift;
        data_[static_cast<size_t>(at)] += amp * envelopeAt(t, duration, env) * s;
    }
}

void SynthBuffer::voice(float start, float duration, float freq, float vibratoRate, float vibratoDepth, float amp,
                        float breath, SynthEnvelope env) {
    const long first = std::lround(start * static_cast<float>(rate_));
    const long count = std::lround(duration * static_cast<float>(rate_));
    double phase = 0.0;
    float low = 0.0f;
    const float lp = onePole(1800.0f, rate_);
    for (long i = 0; i < count; ++i) {
        const long at = slot(first + i);
        if (at < 0)
            break;
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        // At 200 Hz, a depth of 0.05 swings between 190 and 210 Hz.
        const float f = freq * (1.0f + vibratoDepth * std::sin(kTwoPi * vibratoRate * t));
        phase += static_cast<double>(f) / rate_;
        const float p = static_cast<float>(phase);
        // A few harmonics with falling weight give a throaty, vowel-like buzz.
        const float buzz = 0.6f * waveAt(SynthWave::Saw, p) + 0.3f * waveAt(SynthWave::Sine, 2.0f * p) +
                           0.2f * waveAt(SynthWave::Sine, 3.0f * p);
        low += lp * (randomUnit() - low);
        data_[static_cast<size_t>(at)] += amp * envelopeAt(t, duration, env) * (buzz + breath * low);
    }
}

// Tanh maps 0.5 to about 0.46 and 2 to about 0.96, so a second call would change the sound again.
void SynthBuffer::finish(float gain) {
    for (float& s : data_)
        s = std::tanh(s * gain);
}

} // namespace engine
