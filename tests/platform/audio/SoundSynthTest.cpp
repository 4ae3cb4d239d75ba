/*
 * Checks the synthesiser's output against a table of expected lengths kept in this file. The first
 * test walks the names the synthesiser reports, renders each one and measures its samples; the
 * others cover repeatability, unknown names and the seam of the music loop. Adding, removing or
 * retiming a sound means editing the table as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/audio/SoundSynth.h"

using engine::SoundSynth;

namespace {

// The lengths gameplay and content are built around (reload timing, stingers, music bars).
const std::map<std::string, float> kLengths = {
    {"synth/rifle_shot", 0.45f},    {"synth/sniper_shot", 1.2f},     {"synth/reload_short", 1.2f},
    {"synth/reload_full", 2.0f},    {"synth/empty_click", 0.1f},     {"synth/footstep_1", 0.18f},
    {"synth/footstep_2", 0.18f},    {"synth/footstep_3", 0.18f},     {"synth/land", 0.3f},
    {"synth/jump", 0.22f},          {"synth/pain_1", 0.45f},         {"synth/pain_2", 0.5f},
    {"synth/pain_3", 0.35f},        {"synth/explosion", 2.0f},       {"synth/explosion_2", 1.8f}, {"synth/explosion_3", 2.2f},
    {"synth/grenade_throw", 0.45f},
    {"synth/zombie_groan_1", 1.6f}, {"synth/zombie_groan_2", 1.3f},  {"synth/zombie_groan_3", 2.0f},
    {"synth/zombie_bite_1", 0.45f}, {"synth/zombie_bite_2", 0.5f},   {"synth/hit_tick", 0.07f},
    {"synth/headshot_tick", 0.18f}, {"synth/pickup_ammo", 0.3f},     {"synth/pickup_health", 0.35f},
    {"synth/pickup_coin", 0.25f},   {"synth/ui_click_1", 0.06f},     {"synth/ui_click_2", 0.06f},
    {"synth/ui_click_3", 0.09f},    {"synth/wave_start", 1.2f},      {"synth/wave_end", 1.2f},
    {"synth/wave_finish", 1.6f},    {"synth/game_start", 1.4f},      {"synth/victory", 2.6f},
    {"synth/defeat", 2.6f},         {"synth/boss_coming", 2.0f},     {"synth/melee_swing", 0.35f},
    {"synth/music_loop", 8.0f},     {"synth/voice_1", 0.6f},         {"synth/voice_2", 0.75f},
    {"synth/voice_3", 0.5f},        {"synth/voice_4", 0.9f},         {"synth/voice_5", 0.7f},
    {"synth/voice_6", 0.8f},        {"synth/smg_shot", 0.3f},        {"synth/lmg_shot", 0.55f},
    {"synth/shotgun_shot", 0.9f},   {"synth/dmr_shot", 0.9f},
};

} // namespace

TEST(SoundSynth, EverySoundHasItsLengthAndIsAudible) {
    const auto names = SoundSynth::names();
    // The loop below is driven by names(), so a table entry whose sound has gone would slip past
    // it; comparing the counts catches that.
    ASSERT_EQ(names.size(), kLengths.size()) << "a sound was added or removed without updating this table";
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto it = kLengths.find(name);
        ASSERT_NE(it, kLengths.end());
        auto clip = SoundSynth::make(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->sampleRate(), SoundSynth::kSampleRate);
        // The tolerance is the duration of one sample, which allows for rounding a length to a
        // whole number of samples.
        EXPECT_NEAR(clip->length(), it->second, 1.0f / SoundSynth::kSampleRate);
        EXPECT_GT(clip->rms(), 0.02f);
        float peak = 0.0f;
        for (float s : clip->samples()) {
            // A NaN has to be caught here: std::max(peak, NaN) returns peak, so the peak check
            // after the loop would not notice it.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(SoundSynth, SameNameGivesSameSamplesAndVariantsDiffer) {
    // Two separate renders are compared sample by sample with no tolerance, so noise that was not
    // seeded the same way each time would fail.
    EXPECT_EQ(SoundSynth::make("synth/explosion")->samples(), SoundSynth::make("synth/explosion")->samples());
    // Variants are meant to be told apart by ear, not be copies.
    EXPECT_NE(SoundSynth::make("synth/pain_1")->samples(), SoundSynth::make("synth/pain_2")->samples());
    EXPECT_NE(SoundSynth::make("synth/voice_1")->samples(), SoundSynth::make("synth/voice_2")->samples());
}

TEST(SoundSynth, UnknownNamesGiveNothing) {
    EXPECT_EQ(SoundSynth::make("synth/nope"), nullptr);
    EXPECT_EQ(SoundSynth::make("rifle_shot"), nullptr); // needs the prefix
    EXPECT_FALSE(SoundSynth::has(""));
    EXPECT_TRUE(SoundSynth::has("synth/music_loop"));
}

// The table gives this clip 8 s, which at 0.5 s a beat makes 16 beats.
TEST(SoundSynth, MusicLoopJoinsWithoutAJump) {
    auto clip = SoundSynth::make("synth/music_loop");
    const auto& s = clip->samples();
    // Three or more samples give at least two inner steps to measure, and front() and back() need
    // a vector that is not empty.
    ASSERT_GT(s.size(), 2u);
    // The step across the loop point is no larger than the largest step inside the clip.
    float largest = 0.0f;
    for (size_t i = 1; i < s.size(); ++i)
        largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    // On repeat, front() plays straight after back(), so their difference is the step heard at the
    // seam.
    EXPECT_LE(std::fabs(s.front() - s.back()), largest);
    // And the loop is a whole number of beats at 120 bpm.
    EXPECT_NEAR(std::fmod(clip->length(), 0.5f), 0.0f, 1e-3f);
}
