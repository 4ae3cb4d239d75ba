/*
 * Renders named sounds from code instead of loading recordings. A table pairs each name with a
 * length, a seed, a loop flag and a function that layers tones, noise and voice-like parts into a
 * SynthBuffer. Making a sound looks up its row, creates a buffer from the row's values, runs the
 * function and moves the samples into a clip. The helper functions place their layers in seconds
 * from the buffer's start and leave the call to finish to the row's function, which makes it once,
 * after the last layer.
 */
#include "platform/audio/SoundSynth.h"

#include <cmath>
#include <functional>

#include "platform/audio/SynthBuffer.h"

namespace engine {

namespace {

using W = SynthWave;
using Build = std::function<void(SynthBuffer&)>;

// The name is stored without the public prefix. The length matters beyond the buffer's size:
// several helpers read it back through seconds() to stretch a layer to the end. Each row has its
// own fixed seed.
struct Recipe {
    const char* name;
    float seconds;
    uint32_t seed;
    bool loops;
    Build build;
};

// Equal temperament: note 69 is 440 Hz and 12 notes double the frequency, so 57 gives 220 Hz and
// 45 gives 110 Hz.
float midi(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// A gunshot: a sharp crack, a body of low noise and a falling thump; `size` stretches it.
void shot(SynthBuffer& b, float size, float pitch) {
    // The crack stays 0.02 s long at any size; the body and thump are what grow. At size 2.2 they
    // last 0.484 s and 0.264 s.
    b.noise(0.0f, 0.02f, 1.0f, {0.0005f, 0.0f, 3.0f});
    // Dividing by the size moves this figure against the gun's bulk: 3500 at size 1, about 1590 at
    // 2.2 and about 5385 at 0.65.
    b.noise(0.0f, 0.22f * size, 0.9f, {0.001f, 0.01f, 6.0f}, 3500.0f / size, 80.0f);
    b.tone(0.0f, 0.12f * size, 160.0f * pitch, 45.0f * pitch, 0.8f, W::Sine, {0.001f, 0.0f, 4.0f});
    // Runs from 0.05 s to the end of the buffer, so a row using this helper has to be longer than
    // that; the shortest is 0.3 s.
    b.noise(0.05f, b.seconds() - 0.05f, 0.25f, {0.02f, 0.0f, 5.0f}, 900.0f, 40.0f); // room tail
}

// A metallic click or clack at `t`.
void clack(SynthBuffer& b, float t, float freq, float amp) {
    b.noise(t, 0.03f, amp, {0.0005f, 0.0f, 8.0f}, 6000.0f, 1500.0f);
    // The ring outlasts the noise and ends 0.05 s after t, dropping by a tenth on the way, from
    // 900 to 810 Hz for example. A clack placed nearer to the end than that does not fit the
    // buffer.
    b.tone(t, 0.05f, freq, freq * 0.9f, amp * 0.5f, W::Square, {0.0005f, 0.0f, 9.0f});
}

void footstep(SynthBuffer& b, float heel) {
    b.noise(0.0f, b.seconds(), 0.9f, {0.002f, 0.01f, 7.0f}, 700.0f * heel, 60.0f);
    // The heel scales where the tone starts but not the 70 Hz it ends on: 1.2 falls from 132 Hz,
    // 0.7 from 77 Hz. Below about 0.64 the tone would rise instead.
    b.tone(0.0f, 0.06f, 110.0f * heel, 70.0f, 0.4f, W::Sine, {0.001f, 0.0f, 6.0f});
}

void pain(SynthBuffer& b, float freq, float bend) {
    b.voice(0.0f, b.seconds(), freq, 9.0f, 0.05f, 0.7f, 0.5f, {0.02f, 0.08f, 3.0f});
    // Starts a fifth above the voice and slides to freq times bend; 180 Hz with bend 0.7 goes from
    // 270 down to 126 Hz.
    b.tone(0.0f, b.seconds(), freq * 1.5f, freq * bend, 0.25f, W::Saw, {0.02f, 0.05f, 4.0f});
}

void groan(SynthBuffer& b, float freq, float wobble) {
    // Both layers span the whole buffer, so the length in the table row is also the length of the
    // groan.
    b.voice(0.0f, b.seconds(), freq, wobble, 0.08f, 0.6f, 0.9f, {0.15f, 0.4f, 2.5f});
    b.noise(0.0f, b.seconds(), 0.25f, {0.2f, 0.3f, 3.0f}, 500.0f, 60.0f);
}

void bite(SynthBuffer& b, float snap) {
    b.noise(0.0f, 0.08f, 1.0f, {0.001f, 0.0f, 6.0f}, 4000.0f * snap, 300.0f);
    // Begins 0.02 s before the snap above has ended, so the two overlap without a gap.
    b.noise(0.06f, b.seconds() - 0.06f, 0.6f, {0.01f, 0.05f, 4.0f}, 1200.0f, 100.0f); // tearing
    b.voice(0.0f, b.seconds(), 90.0f * snap, 12.0f, 0.1f, 0.35f, 0.8f, {0.01f, 0.1f, 3.0f});
}

// Notes of `steps` (semitones above `root`), `each` seconds long, with a tail on the last.
void arpeggio(SynthBuffer& b, int root, std::initializer_list<int> steps, float each, W wave, float amp) {
    float t = 0.0f;
    int i = 0;
    const int n = static_cast<int>(steps.size());
    for (int s : steps) {
        const bool last = ++i == n;
        // Notes before the last ring 1.6 times the step and so overlap the next. With a step of
        // 0.18 s in a 1.2 s buffer, three notes start at 0, 0.18 and 0.36 s; the first two last
        // 0.288 s and the last one 0.84 s. The last start must lie inside the buffer, or this
        // length turns negative.
        const float len = last ? b.seconds() - t : each * 1.6f;
        b.tone(t, len, midi(root + s), midi(root + s), amp, wave, {0.005f, 0.02f, last ? 3.0f : 5.0f});
        // The same note an octave up, at 30% of the amplitude, brightens the start of each note.
        b.tone(t, len, midi(root + s + 12), midi(root + s + 12), amp * 0.3f, W::Sine, {0.005f, 0.0f, 6.0f});
        t += each;
    }
}

void pickup(SynthBuffer& b, int root, int step) {
    b.tone(0.0f, 0.12f, midi(root), midi(root), 0.5f, W::Square, {0.002f, 0.03f, 5.0f});
    // The second note enters at 0.08 s, while the first still sounds until 0.12 s. Root 64 with
    // step 5 goes from about 330 Hz to 440 Hz.
    b.tone(0.08f, b.seconds() - 0.08f, midi(root + step), midi(root + step), 0.5f, W::Square, {0.002f, 0.04f, 4.0f});
}

void uiClick(SynthBuffer& b, float freq) {
    b.tone(0.0f, b.seconds(), freq, freq * 0.7f, 0.6f, W::Triangle, {0.0005f, 0.005f, 7.0f});
    b.noise(0.0f, 0.01f, 0.3f, {0.0005f, 0.0f, 6.0f}, 8000.0f, 2000.0f);
}

// Voice-like blips standing for spoken lines: a few syllables of buzzing vowel with pitch contour.
void chatter(SynthBuffer& b, float base, std::initializer_list<float> syllables) {
    float t = 0.02f;
    for (float f : syllables) {
        // The fraction of the pitch factor also varies the length, so syllables are uneven without
        // a second list. Factors 1.0, 1.2 and 0.9 last 0.11, 0.118 and 0.146 s; with the gaps they
        // start at 0.02, 0.155 and 0.298 s and end at 0.444 s, which fits the 0.6 s row that uses
        // them.
        const float len = 0.11f + 0.04f * (f - std::floor(f));
        b.voice(t, len, base * f, 6.0f, 0.04f, 0.6f, 0.3f, {0.01f, 0.03f, 3.0f});
        t += len + 0.025f;
    }
}

// Four bars at 120 bpm, written into a wrapping buffer so note tails run over the loop point
// into its start: the loop joins without a click.
void musicLoop(SynthBuffer& b) {
    // Half a second a beat makes a bar 2 s and the four bars 8 s, which must equal the length in
    // the music_loop row. Changing the tempo or the number of bars means changing that row too, or
    // the loop point no longer falls on a bar line.
    const float beat = 0.5f;
    const int bass[4] = {45, 41, 48, 43}; // A, F, C, G
    for (int bar = 0; bar < 4; ++bar) {
        const float t0 = static_cast<float>(bar) * 4.0f * beat;
        for (int q = 0; q < 8; ++q) { // driving eighth-note bass
            const float t = t0 + static_cast<float>(q) * beat * 0.5f;
            // Eighth notes are 0.25 s apart and last 0.24 s, which leaves a short gap that keeps
            // repeated notes of the same pitch distinct.
            b.tone(t, 0.24f, midi(bass[bar]), midi(bass[bar]), 0.35f, W::Saw, {0.005f, 0.05f, 4.0f});
        }
        for (int q = 0; q < 4; ++q) {
            const float t = t0 + static_cast<float>(q) * beat;
            b.tone(t, 0.18f, 120.0f, 40.0f, 0.7f, W::Sine, {0.001f, 0.0f, 5.0f}); // kick
            b.noise(t + beat * 0.5f, 0.05f, 0.2f, {0.001f, 0.0f, 8.0f}, 0.0f, 6000.0f); // hat
            // True for q 1 and 3, the second and fourth beats of the bar.
            if (q % 2 == 1)
                b.noise(t, 0.15f, 0.4f, {0.001f, 0.01f, 6.0f}, 5000.0f, 400.0f); // snare
        }
        // Semitones of a minor triad, used over all four bass notes. The 24 added below lifts it
        // two octaves: over bass note 45 it gives notes 69, 72 and 76, about 440, 523 and 659 Hz.
        const int chord[3] = {0, 3, 7};
        for (int k = 0; k < 3; ++k) { // pad, held into the next bar
            const float f = midi(bass[bar] + 24 + chord[k]);
            // Lasts 2.3 s against a bar of 2 s. The pad of the fourth bar starts at 6 s and ends
            // at 8.3 s, so its last 0.3 s wraps to the start of the loop.
            b.tone(t0, 4.0f * beat + 0.3f, f, f, 0.08f, W::Triangle, {0.15f, 1.3f, 3.0f});
        }
    }
}

// The table is built on the first call and not changed afterwards, so the row pointers that find
// returns stay valid.
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> table = {
        {"rifle_shot", 0.45f, 101, false, [](SynthBuffer& b) { shot(b, 1.0f, 1.0f); b.finish(1.2f); }},
        {"sniper_shot", 1.2f, 102, false, [](SynthBuffer& b) { shot(b, 2.2f, 0.7f); b.finish(1.3f); }},
        // One voice per weapon class: the smaller the gun, the shorter and higher its crack.
        {"smg_shot", 0.3f, 150, false, [](SynthBuffer& b) { shot(b, 0.65f, 1.35f); b.finish(1.1f); }},
        {"lmg_shot", 0.55f, 151, false, [](SynthBuffer& b) { shot(b, 1.3f, 0.8f); b.finish(1.25f); }},
        {"shotgun_shot", 0.9f, 152, false, [](SynthBuffer& b) {
            shot(b, 1.8f, 0.55f);
            b.noise(0.0f, 0.35f, 0.7f, {0.001f, 0.02f, 5.0f}, 1800.0f, 60.0f); // the spread of pellets
            b.finish(1.3f);
        }},
        {"dmr_shot", 0.9f, 153, false, [](SynthBuffer& b) { shot(b, 1.7f, 0.75f); b.finish(1.3f); }},
        {"reload_short", 1.2f, 103, false, [](SynthBuffer& b) {
             clack(b, 0.15f, 900.0f, 0.7f);  // magazine out
             // Fills the pause between the two clacks, from 0.3 to 0.65 s.
             b.noise(0.3f, 0.35f, 0.15f, {0.05f, 0.1f, 3.0f}, 2500.0f, 500.0f);
             clack(b, 0.75f, 700.0f, 0.9f);  // magazine in
             b.finish(1.0f);
         }},
        {"reload_full", 2.0f, 104, false, [](SynthBuffer& b) {
             clack(b, 0.15f, 900.0f, 0.7f);
             b.noise(0.3f, 0.5f, 0.15f, {0.05f, 0.1f, 3.0f}, 2500.0f, 500.0f);
             clack(b, 0.9f, 700.0f, 0.9f);
             clack(b, 1.4f, 1300.0f, 0.8f);  // bolt back
             clack(b, 1.6f, 1100.0f, 1.0f);  // bolt home
             b.finish(1.0f);
         }},
        {"empty_click", 0.1f, 105, false, [](SynthBuffer& b) { clack(b, 0.0f, 1500.0f, 0.8f); b.finish(1.0f); }},
        {"footstep_1", 0.18f, 106, false, [](SynthBuffer& b) { footstep(b, 1.0f); b.finish(1.0f); }},
        {"footstep_2", 0.18f, 107, false, [](SynthBuffer& b) { footstep(b, 1.2f); b.finish(1.0f); }},
        {"footstep_3", 0.18f, 108, false, [](SynthBuffer& b) { footstep(b, 0.85f); b.finish(1.0f); }},
        {"land", 0.3f, 109, false, [](SynthBuffer& b) {
             // A low heel of 0.7 makes the step heavier, and the falling tone below adds the
             // weight of the body.
             footstep(b, 0.7f);
             b.tone(0.0f, 0.15f, 80.0f, 40.0f, 0.6f, W::Sine, {0.001f, 0.0f, 4.0f});
             b.finish(1.2f);
         }},
        {"jump", 0.22f, 110, false, [](SynthBuffer& b) {
             b.noise(0.0f, 0.22f, 0.6f, {0.01f, 0.02f, 4.0f}, 1500.0f, 200.0f);
             b.voice(0.0f, 0.15f, 180.0f, 8.0f, 0.03f, 0.25f, 0.8f, {0.01f, 0.02f, 4.0f});
             b.finish(1.0f);
         }},
        {"pain_1", 0.45f, 111, false, [](SynthBuffer& b) { pain(b, 180.0f, 0.7f); b.finish(1.0f); }},
        {"pain_2", 0.5f, 112, false, [](SynthBuffer& b) { pain(b, 150.0f, 0.6f); b.finish(1.0f); }},
        {"pain_3", 0.35f, 113, false, [](SynthBuffer& b) { pain(b, 210.0f, 0.8f); b.finish(1.0f); }},
        {"explosion", 2.0f, 114, false, [](SynthBuffer& b) {
             b.noise(0.0f, 0.05f, 1.0f, {0.0005f, 0.0f, 3.0f});
             // The duration repeats the row's 2.0 s; lengthening the row alone would leave this
             // layer ending early.
             b.noise(0.0f, 2.0f, 1.0f, {0.005f, 0.1f, 4.0f}, 900.0f, 20.0f);
             b.tone(0.0f, 0.8f, 70.0f, 25.0f, 0.9f, W::Sine, {0.002f, 0.05f, 3.0f});
             b.noise(0.1f, 1.2f, 0.3f, {0.05f, 0.0f, 5.0f}, 5000.0f, 1500.0f); // debris
             b.finish(1.6f);
         }},
        // Two more blasts, so a chain of barrels does not sound like one sample repeated.
        {"explosion_2", 1.8f, 160, false, [](SynthBuffer& b) {
             b.noise(0.0f, 0.04f, 1.0f, {0.0005f, 0.0f, 3.0f});
             b.noise(0.0f, 1.8f, 1.0f, {0.004f, 0.08f, 4.5f}, 700.0f, 30.0f);
             b.tone(0.0f, 0.7f, 60.0f, 22.0f, 1.0f, W::Sine, {0.002f, 0.04f, 3.5f});
             b.noise(0.15f, 1.0f, 0.25f, {0.05f, 0.0f, 5.0f}, 4000.0f, 1200.0f);
             b.finish(1.6f);
         }},
        {"explosion_3", 2.2f, 161, false, [](SynthBuffer& b) {
             b.noise(0.0f, 0.06f, 1.0f, {0.0005f, 0.0f, 3.0f});
             b.noise(0.0f, 2.2f, 0.9f, {0.006f, 0.12f, 3.5f}, 1100.0f, 25.0f);
             b.tone(0.0f, 0.9f, 80.0f, 28.0f, 0.8f, W::Sine, {0.002f, 0.06f, 3.0f});
             b.noise(0.05f, 1.4f, 0.35f, {0.05f, 0.0f, 4.0f}, 6000.0f, 1800.0f);
             b.finish(1.6f);
         }},
        {"grenade_throw", 0.45f, 115, false, [](SynthBuffer& b) {
             clack(b, 0.0f, 2000.0f, 0.5f); // pin
             b.noise(0.1f, 0.35f, 0.7f, {0.12f, 0.0f, 3.0f}, 2000.0f, 300.0f); // whoosh
             b.finish(1.0f);
         }},
        {"zombie_groan_1", 1.6f, 116, false, [](SynthBuffer& b) { groan(b, 70.0f, 3.0f); b.finish(1.2f); }},
        {"zombie_groan_2", 1.3f, 117, false, [](SynthBuffer& b) { groan(b, 85.0f, 5.0f); b.finish(1.2f); }},
        {"zombie_groan_3", 2.0f, 118, false, [](SynthBuffer& b) { groan(b, 60.0f, 2.0f); b.finish(1.2f); }},
        {"zombie_bite_1", 0.45f, 119, false, [](SynthBuffer& b) { bite(b, 1.0f); b.finish(1.1f); }},
        {"zombie_bite_2", 0.5f, 120, false, [](SynthBuffer& b) { bite(b, 0.8f); b.finish(1.1f); }},
        {"hit_tick", 0.07f, 121, false, [](SynthBuffer& b) {
             b.tone(0.0f, 0.07f, 1800.0f, 1600.0f, 0.6f, W::Square, {0.0005f, 0.005f, 6.0f});
             b.noise(0.0f, 0.03f, 0.5f, {0.0005f, 0.0f, 6.0f}, 5000.0f, 1000.0f); // body thud
             b.finish(1.0f);
         }},
        {"headshot_tick", 0.18f, 122, false, [](SynthBuffer& b) {
             b.tone(0.0f, 0.18f, 2600.0f, 2600.0f, 0.5f, W::Sine, {0.0005f, 0.02f, 5.0f}); // ding
             // One and a half times 2600 Hz, a fifth above the main ding and at half its
             // amplitude.
             b.tone(0.0f, 0.18f, 3900.0f, 3900.0f, 0.25f, W::Sine, {0.0005f, 0.0f, 6.0f});
             b.noise(0.0f, 0.04f, 0.6f, {0.0005f, 0.0f, 5.0f}, 3000.0f, 300.0f);
             b.finish(1.0f);
         }},
        {"pickup_ammo", 0.3f, 123, false, [](SynthBuffer& b) { pickup(b, 64, 5); b.finish(1.0f); }},
        {"pickup_health", 0.35f, 124, false, [](SynthBuffer& b) { pickup(b, 67, 7); b.finish(1.0f); }},
        {"pickup_coin", 0.25f, 125, false, [](SynthBuffer& b) { pickup(b, 83, 5); b.finish(1.0f); }},
        {"ui_click_1", 0.06f, 126, false, [](SynthBuffer& b) { uiClick(b, 1200.0f); b.finish(1.0f); }},
        {"ui_click_2", 0.06f, 127, false, [](SynthBuffer& b) { uiClick(b, 900.0f); b.finish(1.0f); }},
        {"ui_click_3", 0.09f, 128, false, [](SynthBuffer& b) { uiClick(b, 1500.0f); b.finish(1.0f); }},
        {"wave_start", 1.2f, 129, false, [](SynthBuffer& b) {
             arpeggio(b, 57, {0, 7, 12}, 0.18f, W::Saw, 0.35f);
             b.noise(0.0f, 0.5f, 0.3f, {0.002f, 0.0f, 4.0f}, 400.0f); // drum hit
             b.finish(1.2f);
         }},
        {"wave_end", 1.2f, 130, false, [](SynthBuffer& b) { arpeggio(b, 60, {12, 7, 4, 0}, 0.15f, W::Triangle, 0.4f); b.finish(1.2f); }},
        {"wave_finish", 1.6f, 131, false, [](SynthBuffer& b) { arpeggio(b, 60, {0, 4, 7, 12, 16}, 0.12f, W::Square, 0.3f); b.finish(1.2f); }},
        {"game_start", 1.4f, 132, false, [](SynthBuffer& b) {
             arpeggio(b, 52, {0, 0, 7, 12}, 0.2f, W::Saw, 0.35f);
             b.finish(1.2f);
         }},
        {"victory", 2.6f, 133, false, [](SynthBuffer& b) { arpeggio(b, 60, {0, 4, 7, 12, 7, 12, 16, 19}, 0.14f, W::Square, 0.28f); b.finish(1.2f); }},
        {"defeat", 2.6f, 134, false, [](SynthBuffer& b) {
             arpeggio(b, 55, {7, 6, 5, 4, 0}, 0.3f, W::Saw, 0.35f);
             // Enters at 1.2 s together with the fifth and last note, after four steps of 0.3 s,
             // and both run to the end at 2.6 s. Changing the step length moves the note but not
             // this tone.
             b.tone(1.2f, 1.4f, 80.0f, 55.0f, 0.4f, W::Sine, {0.05f, 0.2f, 3.0f});
             b.finish(1.2f);
         }},
        {"boss_coming", 2.0f, 135, false, [](SynthBuffer& b) {
             b.tone(0.0f, 2.0f, 55.0f, 55.0f, 0.5f, W::Saw, {0.3f, 0.8f, 3.0f});
             // The fundamentals differ by 3.3 Hz, so the sum swells and fades about 3.3 times a
             // second.
             b.tone(0.0f, 2.0f, 58.3f, 58.3f, 0.4f, W::Saw, {0.3f, 0.8f, 3.0f}); // beating minor second
             b.finish(1.2f);
         }},
        {"melee_swing", 0.35f, 136, false, [](SynthBuffer& b) {
             b.noise(0.0f, 0.35f, 0.8f, {0.12f, 0.0f, 4.0f}, 3000.0f, 600.0f);
             b.finish(1.0f);
         }},
        {"music_loop", 8.0f, 137, true, [](SynthBuffer& b) { musicLoop(b); b.finish(0.9f); }},
        {"voice_1", 0.6f, 141, false, [](SynthBuffer& b) { chatter(b, 140.0f, {1.0f, 1.2f, 0.9f}); b.finish(1.1f); }},
        {"voice_2", 0.75f, 142, false, [](SynthBuffer& b) { chatter(b, 130.0f, {1.1f, 1.0f, 1.3f, 0.8f}); b.finish(1.1f); }},
        {"voice_3", 0.5f, 143, false, [](SynthBuffer& b) { chatter(b, 150.0f, {1.3f, 0.9f}); b.finish(1.1f); }},
        {"voice_4", 0.9f, 144, false, [](SynthBuffer& b) { chatter(b, 120.0f, {1.0f, 1.0f, 1.2f, 1.1f, 0.85f}); b.finish(1.1f); }},
        {"voice_5", 0.7f, 145, false, [](SynthBuffer& b) { chatter(b, 160.0f, {0.9f, 1.25f, 1.05f}); b.finish(1.1f); }},
        {"voice_6", 0.8f, 146, false, [](SynthBuffer& b) { chatter(b, 110.0f, {1.2f, 1.1f, 0.95f, 1.3f}); b.finish(1.1f); }},
    };
    return table;
}

const Recipe* find(const std::string& name) {
    const std::string prefix = SoundSynth::kPrefix;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A bare name such as "jump" without the prefix is not found.
    if (name.rfind(prefix, 0) != 0)
        return nullptr;
    const std::string bare = name.substr(prefix.size());
    for (const Recipe& r : recipes())
        if (bare == r.name)
            return &r;
    return nullptr;
}

} // namespace

std::vector<std::string> SoundSynth::names() {
    std::vector<std::string> out;
    // The prefix is put back, so a returned name can be passed straight to has or make.
    for (const Recipe& r : recipes())
        out.push_back(std::string(kPrefix) + r.name);
    return out;
}

bool SoundSynth::has(const std::string& name) { return find(name) != nullptr; }

std::shared_ptr<AudioClip> SoundSynth::make(const std::string& name) {
    const Recipe* r = find(name);
    if (!r)
        return nullptr;
    SynthBuffer buffer(kSampleRate, r->seconds, r->seed, r->loops);
    r->build(buffer);
    // The clip takes the full name as requested, prefix included. The sound cache writes its file
    // under the clip's name and looks it up by the requested one, so a shortened name here would
    // make each lookup miss.
    return std::make_shared<AudioClip>(name, buffer.take(), kSampleRate);
}

} // namespace engine
