// Its own program: OpenAL reads its backend list once per process, and here it gets none.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

[[maybe_unused]] const bool kNoBackend = [] { return setenv("ALSOFT_DRIVERS", "no-such-backend", 1) == 0; }();

class NoDeviceTest : public EngineFixture {};

TEST_F(NoDeviceTest, FailedOpenLogsOneLineAndPlayGoesOn) {
    LogCapture log(engine());
    auto& audio = engine().setModule(std::make_unique<AudioModule>(engine(), AudioSettings{true}));
    EXPECT_FALSE(audio.hasOutput());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("audio"));

    auto* s = create("Gun")->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->pitch = 2.0f;
    s->setClip(SoundSynth::make("synth/sniper_shot"));
    s->play();
    seconds(0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0f, 0.04f);
    seconds(0.2f);
    EXPECT_FALSE(s->isPlaying()); // 1.2 s at pitch 2
    EXPECT_EQ(log.lines.size(), 1u);
}

} // namespace
} // namespace engine::test
