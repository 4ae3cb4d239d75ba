/*
 * Tests AudioSource and AudioModule in a running engine, and that what a source reports does not
 * depend on sound coming out. The AudioSourceTest cases run twice, once with no device and once on
 * OpenAL's null backend, and expect the same numbers both times. A further test records playing
 * state and position frame by frame in two engines and compares them. The last ones use the engine
 * as the fixture sets it up, to check that it opens no device and that scenes load clips by name.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "support/EngineFixture.h"

namespace engine::test {
namespace {

// Every device these tests open is OpenAL's null backend: it mixes into nothing.
[[maybe_unused]] const bool kNullBackend = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

enum class Output { None, NullBackend };

class AudioSourceTest : public EngineFixture, public ::testing::WithParamInterface<Output> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installs an audio module of the test's own, whose settings ask for output only in the
        // NullBackend run.
        auto& m = engine().setModule(std::make_unique<AudioModule>(engine(), AudioSettings{GetParam() == Output::NullBackend}));
        // A skip raised in SetUp keeps the test body from running, so a machine without the
        // backend reports skips and not failures.
        if (GetParam() == Output::NullBackend && !m.hasOutput())
            GTEST_SKIP() << "OpenAL's null backend is not available";
    }
    std::shared_ptr<AudioClip> clip(const std::string& name) { return SoundSynth::make(name); }
    // Makes a new object on each call. playOnAwake is turned off so that only the test starts the
    // sound.
    AudioSource* source(const std::string& clipName, float pitch = 1.0f) {
        GameObject* go = create("Speaker");
        auto* s = go->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->pitch = pitch;
        s->setClip(clip(clipName));
        return s;
    }
    // Game seconds from now until `s` stops playing, in whole frames.
    float secondsUntilSilent(AudioSource* s) {
        // Game time, not wall time, so a frozen clock adds nothing. The frame cap keeps a source
        // that never stops from hanging the test.
        const float start = engine().clock().time();
        for (int i = 0; i < 10000 && s->isPlaying(); ++i)
            frames(1);
        return engine().clock().time() - start;
    }
};

TEST_P(AudioSourceTest, PlayingEndsAfterLengthOverPitch) {
    const float frame = engine().config().fixedFrameTime;
    for (float pitch : {1.0f, 2.0f, 0.5f, 1.1f}) {
        SCOPED_TRACE(pitch);
        AudioSource* s = source("synth/reload_full", pitch);
        s->play();
        EXPECT_TRUE(s->isPlaying());
        // The clip lasts 2 s, so pitch 0.5 gives 4 s and pitch 1.1 about 1.818 s. The end shows on
        // a whole frame, hence the tolerance of one frame.
        EXPECT_NEAR(secondsUntilSilent(s), 2.0f / pitch, frame + 1e-3f);
        EXPECT_EQ(s->time(), 0.0f);
    }
}

TEST_P(AudioSourceTest, TimeScaleZeroHoldsEverySound) {
    AudioSource* s = source("synth/explosion");
    s->play();
    // Laid over the main clip so that the freeze has to hold both kinds of sound.
    s->playOneShot(clip("synth/hit_tick"));
    frames(6);
    const float at = s->time();
    engine().clock().setTimeScale(0.0f);
    frames(200);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), at);
    engine().clock().setTimeScale(1.0f);
    // Only the part not yet played is left; the 200 frozen frames have used up none of it.
    EXPECT_NEAR(secondsUntilSilent(s), 2.0f - at, 0.02f);
}

TEST_P(AudioSourceTest, OneShotsCountAsPlayingAndStopWithTheSource) {
    AudioSource* s = source("synth/reload_full");
    s->playOneShot(clip("synth/empty_click"), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    // Nothing but the one-shot was started, so its own 0.1 s decides how long the source counts as
    // playing.
    EXPECT_NEAR(secondsUntilSilent(s), 0.1f, 0.02f);
    s->play();
    s->playOneShot(clip("synth/empty_click"));
    // Pausing covers the main clip and the one-shot together; if the one-shot were left running,
    // isPlaying would still be true.
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    frames(30);
    s->unPause();
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    // A few more frames show that nothing starts again after the stop.
    frames(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, DisablingStopsAndPlayOnAwakeRestarts) {
    GameObject* go = create("Music");
    auto* s = go->addComponent<AudioSource>();
    s->loop = true;
    s->setClip(clip("synth/music_loop"));
    // The component was added without a clip, so there was nothing to start then. Switching it off
    // and on gives playOnAwake its chance now that the clip is set.
    s->setEnabled(false);
    s->setEnabled(true); // playOnAwake: enabling starts the clip
    EXPECT_TRUE(s->isPlaying());
    seconds(9.0f); // past the 8 s loop
    EXPECT_TRUE(s->isPlaying());
    // 9 s into an 8 s loop is 1 s into the second pass.
    EXPECT_NEAR(s->time(), 1.0f, 0.05f);
    go->setActive(false);
    EXPECT_FALSE(s->isPlaying());
    go->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Deactivating the object stops the sound and does not pause it, so activation starts again
    // from the beginning.
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_P(AudioSourceTest, PlayClipAtPointCleansUpAfterTheClip) {
    GameObject* ear = create("Camera");
    ear->addComponent<AudioListener>();
    AudioSource* s = AudioSource::playClipAtPoint(clip("synth/explosion"), {10, 0, 5}, 0.8f);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->transform()->position(), Vec3(10, 0, 5));
    EXPECT_NE(world().find("One shot audio"), nullptr);
    // Just past the 2 s clip, which leaves a few frames for the temporary object to be removed.
    // The pointer s must not be used from here on.
    seconds(2.1f);
    EXPECT_EQ(world().find("One shot audio"), nullptr);
    EXPECT_EQ(AudioSource::playClipAtPoint(nullptr, {}, 1.0f), nullptr);
}

TEST_P(AudioSourceTest, ListenerSpaceFollowsTheCamera) {
    GameObject* cam = create("Camera");
    cam->transform()->setPosition({0, 1, 0});
    cam->transform()->setRotation(math::euler(0, 90, 0)); // looking along +x
    cam->addComponent<AudioListener>();
    // Steps once so that the module has taken up the listener's new place and rotation.
    frames(1);
    // The point lies 5 along +x at the listener's own height. A yaw of 90 degrees turns forward
    // from +z to +x, so in listener space it becomes (0, 0, 5).
    const Vec3 p = AudioModule::current().toListenerSpace({5, 1, 0});
    EXPECT_NEAR(p.z, 5.0f, 1e-4f); // straight ahead
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
}

// The lambda names each run; without it the names would be bare indices.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(Output::None, Output::NullBackend),
                         [](const auto& info) { return info.param == Output::None ? "NoDevice" : "NullBackend"; });

// The playing state is the same frame by frame whether or not sound is heard.
TEST(AudioOutput, SameStatesWithAndWithoutADevice) {
    // Plays a fixed script in an engine of its own and returns the state after each frame, plus
    // whether a device really opened. The device setting is the only difference between two runs.
    auto trace = [](bool device) {
        EngineConfig config;
        Engine engine(config);
        engine.setModule(std::make_unique<AudioModule>(engine, AudioSettings{device}));
        GameObject* go = engine.world().create("Gun");
        auto* s = go->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->setClip(SoundSynth::make("synth/rifle_shot"));
        std::vector<std::pair<bool, float>> out;
        for (int frame = 0; frame < 120; ++frame) {
            // Restarts the shot every 20 frames with a slightly different pitch: 0.90 on frame 0,
            // then 0.96 on frame 20, as 20 % 7 is 6.
            if (frame % 20 == 0) {
                s->pitch = 0.9f + 0.01f * static_cast<float>(frame % 7);
                s->play();
            }
            if (frame == 50)
                s->playOneShot(SoundSynth::make("synth/empty_click"));
            // Frames 70 to 79 run with time stopped, so the comparison covers a freeze too.
            if (frame == 70)
                engine.clock().setTimeScale(0.0f);
            if (frame == 80)
                engine.clock().setTimeScale(1.0f);
            engine.step();
            out.emplace_back(s->isPlaying(), s->time());
        }
        return std::make_pair(out, engine.findModule<AudioModule>()->hasOutput());
    };
    const auto [silent, silentHeard] = trace(false);
    const auto [heard, heardOut] = trace(true);
    EXPECT_FALSE(silentHeard);
    // Times are compared exactly. That holds only while they are computed from game time and pitch
    // and never read back from the device.
    EXPECT_EQ(silent, heard);
    // The comparison above has already run; the skip only reports that no device took part in it.
    if (!heardOut)
        GTEST_SKIP() << "null backend unavailable: only the silent run was checked";
}

class AudioContentTest : public EngineFixture {};

TEST_F(AudioContentTest, HeadlessEngineNeverOpensADevice) {
    // ALSOFT_DRIVERS=null would make any attempt succeed; no output means no attempt.
    EXPECT_FALSE(AudioModule::current().hasOutput());
}

TEST_F(AudioContentTest, SourcesLoadTheirClipByName) {
    auto roots = loadJson(R"({"objects": [{"id": 1, "name": "Gun", "components": [
        {"type": "AudioSource", "fields": {"clip": "synth/rifle_shot", "volume": 0.5, "pitch": 1.2,
         "spatialBlend": 1, "minDistance": 2, "maxDistance": 40}}]}]})");
    auto* s = roots.at(0)->getComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    // An ASSERT, because the next line dereferences the clip.
    ASSERT_NE(s->currentClip(), nullptr);
    EXPECT_NEAR(s->currentClip()->length(), 0.45f, 1e-3f);
    EXPECT_TRUE(s->isPlaying()); // playOnAwake by default
    EXPECT_FLOAT_EQ(s->pitch, 1.2f);
    // An unknown clip name must stop the load, with a message that gives both the scene file and
    // the clip, so that the author of the content can find the spot.
    try {
        loadJson(R"({"objects": [{"id": 1, "name": "Gun", "components": [
            {"type": "AudioSource", "fields": {"clip": "synth/laser"}}]}]})", "scenes/broken.json");
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("scenes/broken.json"), std::string::npos) << m;
        EXPECT_NE(m.find("synth/laser"), std::string::npos) << m;
    }
}

} // namespace
} // namespace engine::test
