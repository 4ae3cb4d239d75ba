/*
 * Tests AudioPlayback, the record of whether a sound is playing and how far it has got, without a
 * device or an engine. Each test starts it with a length and feeds it time through advance, which
 * takes the frame time, the pitch and whether to loop.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioPlayback.h"

using engine::AudioPlayback;

namespace {
// Frames of `dt` until the playback stops, capped.
int framesUntilStopped(AudioPlayback& p, float dt, float pitch) {
    int frames = 0;
    while (p.isPlaying() && frames < 100000) {
        p.advance(dt, pitch, false);
        ++frames;
    }
    return frames;
}
} // namespace

TEST(AudioPlayback, PlayingEndsAfterLengthOverPitch) {
    struct Case { float length, pitch, dt; };
    // 0.9 s at pitch 0.5 lasts 1.8 s, or 90 frames of 0.02 s. The last row needs 1.818 s and ends
    // on frame 55, at 1.833 s, inside the one-frame tolerance.
    for (Case c : {Case{1.0f, 1.0f, 1.0f / 60}, Case{1.0f, 2.0f, 1.0f / 60}, Case{0.9f, 0.5f, 0.02f},
                   Case{2.0f, 1.1f, 1.0f / 30}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch);
        AudioPlayback p;
        p.play(c.length);
        const float played = framesUntilStopped(p, c.dt, c.pitch) * c.dt;
        EXPECT_NEAR(played, c.length / c.pitch, c.dt + 1e-4f);
        EXPECT_FALSE(p.isPlaying());
        // Running out rewinds to zero, just as stop() does.
        EXPECT_EQ(p.time(), 0.0f);
    }
}

TEST(AudioPlayback, FrozenTimePausesAndLoopWraps) {
    AudioPlayback p;
    p.play(1.0f);
    for (int i = 0; i < 1000; ++i)
        p.advance(0.0f, 1.0f, false); // time scale 0
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.time(), 0.0f);

    p.advance(0.75f, 1.0f, true);
    p.advance(0.5f, 1.0f, true);
    EXPECT_TRUE(p.isPlaying());
    // 0.75 + 0.5 = 1.25 s, which wraps to 0.25 in a 1 s loop.
    EXPECT_NEAR(p.time(), 0.25f, 1e-5f);
}

TEST(AudioPlayback, PauseHoldsPositionAndStopRewinds) {
    AudioPlayback p;
    p.play(1.0f);
    p.advance(0.3f, 1.0f, false);
    p.pause();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(p.isPaused());
    // Five seconds would end the 1 s sound if a paused playback still took in time.
    p.advance(5.0f, 1.0f, false);
    p.unPause();
    EXPECT_NEAR(p.time(), 0.3f, 1e-6f);
    EXPECT_TRUE(p.isPlaying());
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.time(), 0.0f);
    p.play(0.0f); // an empty clip never plays
    EXPECT_FALSE(p.isPlaying());
}
