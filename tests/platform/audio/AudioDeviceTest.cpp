#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundSynth.h"

using engine::AudioDevice;

// With no device every call is a quiet no-op.
TEST(AudioDevice, ClosedDeviceIgnoresEverything) {
    AudioDevice device;
    auto clip = engine::SoundSynth::make("synth/hit_tick");
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.start(clip, 0.0f, {}), 0u);
    device.update(7, {});
    device.pause(7);
    device.resume(7);
    device.release(7);
    device.forget(*clip);
    device.setMasterGain(0.5f);
    EXPECT_FALSE(device.active(7));
    EXPECT_EQ(device.offset(7), 0.0f);
}

// OpenAL's null backend renders into nothing but runs voices like a real device.
TEST(AudioDevice, NullBackendPlaysVoices) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    AudioDevice device;
    std::string error;
    if (!device.open(&error))
        GTEST_SKIP() << "OpenAL could not open its null backend: " << error;
    auto clip = engine::SoundSynth::make("synth/music_loop");
    engine::VoiceParams params;
    params.loop = true;
    params.position = {1.0f, 0.0f, 2.0f};
    const auto voice = device.start(clip, 1.5f, params);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device.active(voice));
    device.pause(voice);
    EXPECT_TRUE(device.active(voice));
    device.resume(voice);
    device.seek(voice, 2.0f);
    EXPECT_GE(device.offset(voice), 1.9f);
    device.release(voice);
    EXPECT_FALSE(device.active(voice));
    // Forgetting a clip stops the voices that use it.
    const auto second = device.start(clip, 0.0f, params);
    device.forget(*clip);
    EXPECT_FALSE(device.active(second));
    device.close();
    EXPECT_FALSE(device.isOpen());
}
