/*
 * Tests ClipPlayback on its own, with no engine or scene: each test advances time by hand and
 * looks at which clip plays and where it is. The Rifle struct supplies one short clip, one long
 * clip and one looping clip. Time comes only from the dt passed to advance, so freezing and
 * looping can be checked with exact step counts.
 */
#include <gtest/gtest.h>

#include "platform/anim/ClipPlayback.h"

using engine::AnimClip;
using engine::ClipPlayback;

namespace {
// The player keeps the addresses of these clips, so they are declared before it and outlive it,
// and a Rifle must not be copied or moved. The first clip added becomes the default.
struct Rifle {
    AnimClip fire{"fire", 0.1f, false, {}};
    AnimClip reload{"reload", 2.0f, false, {}};
    AnimClip idle{"idle", 1.0f, true, {}};
    ClipPlayback player;
    Rifle() {
        player.add(&fire);
        player.add(&reload);
        player.add(&idle);
    }
};

// Seconds of frames of `dt` until nothing plays (capped).
float playedFor(ClipPlayback& p, float dt) {
    int frames = 0;
    while (p.isPlaying() && frames < 100000) {
        p.advance(dt, nullptr);
        ++frames;
    }
    return static_cast<float>(frames) * dt;
}
} // namespace

TEST(ClipPlayback, ClipsPlayForLengthOverSpeed) {
    Rifle r;
    EXPECT_FLOAT_EQ(r.player.length("reload"), 2.0f);
    EXPECT_FLOAT_EQ(r.player.length("nope"), 0.0f);
    EXPECT_EQ(r.player.defaultClip(), &r.fire);
    struct Case { const char* clip; float speed; float dt; };
    // One player serves all rows, so a new speed has to replace the old one. Fire at 1.1 needs
    // 0.0909 s and ends on the fifth 0.02 s frame, at 0.1 s; reload at 0.5 needs 4 s.
    for (Case c : {Case{"fire", 1.0f, 1.0f / 60}, Case{"fire", 1.1f, 0.02f}, Case{"reload", 1.0f, 1.0f / 30},
                   Case{"reload", 0.5f, 0.02f}}) {
        SCOPED_TRACE(testing::Message() << c.clip << " at speed " << c.speed);
        r.player.setSpeed(c.clip, c.speed);
        ASSERT_TRUE(r.player.play(c.clip));
        EXPECT_TRUE(r.player.isPlaying(c.clip));
        EXPECT_NEAR(playedFor(r.player, c.dt), r.player.length(c.clip) / c.speed, c.dt + 1e-4f);
        EXPECT_FALSE(r.player.isPlaying(c.clip));
    }
}

TEST(ClipPlayback, ZeroTimeScaleHoldsAClipAndLoopsKeepPlaying) {
    Rifle r;
    ASSERT_TRUE(r.player.play());
    for (int i = 0; i < 1000; ++i)
        r.player.advance(0.0f, nullptr);
    EXPECT_TRUE(r.player.isPlaying("fire"));
    EXPECT_EQ(r.player.time(), 0.0f);
    r.player.play("idle");
    // Starting another clip replaces the current one; they do not play side by side.
    EXPECT_FALSE(r.player.isPlaying("fire"));
    for (int i = 0; i < 225; ++i) // 4.5 loops
        r.player.advance(0.02f, nullptr);
    EXPECT_TRUE(r.player.isPlaying("idle"));
    // 225 steps of 0.02 s make 4.5 s, which wraps to 0.5 in the 1 s loop. The tolerance absorbs
    // the rounding of that many additions.
    EXPECT_NEAR(r.player.time(), 0.5f, 1e-3f);
}

TEST(ClipPlayback, UnknownClipsAndStop) {
    Rifle r;
    EXPECT_FALSE(r.player.play("hide"));
    EXPECT_FALSE(r.player.isPlaying());
    r.player.play("reload");
    r.player.advance(0.5f, nullptr);
    r.player.play("reload"); // already playing: carries on
    EXPECT_NEAR(r.player.time(), 0.5f, 1e-6f);
    r.player.stop();
    EXPECT_FALSE(r.player.isPlaying());
    // With no clips added there is no default to fall back on.
    ClipPlayback empty;
    EXPECT_FALSE(empty.play());
}
