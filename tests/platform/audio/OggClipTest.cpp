/*
 * Loads Ogg files through AudioClip, each from an engine whose content directory holds them:
 * shipped sounds, copies cut short and files that cannot be loaded. Because samples are decoded on
 * first use, the tests look at a clip both before and after that point.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"

namespace engine::test {
namespace {

TEST(OggClip, TheShippedMusicAndVoicesDecodeToMonoClips) {
  EngineConfig config;
  config.contentDir = GF_CONTENT_DIR;
  Engine engine(config);
  for (const char* path : {"audio/music/menu.ogg", "audio/voice/contact.ogg"}) {
    auto clip = AudioClip::loadAsset(path, engine);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_EQ(clip->name(), path);
    // The length comes from the headers; decoding (on first use of the samples) agrees with it.
    const float announced = clip->length();
    EXPECT_GT(announced, 1.0f) << path;
    // Measuring loudness needs the samples, so this is where decoding happens and why the length
    // is read again below.
    EXPECT_GT(clip->rms(), 0.02f) << path;  // sound, not silence
    EXPECT_NEAR(clip->length(), announced, 0.01f) << path;
    EXPECT_EQ(clip->sampleCount(), static_cast<int>(clip->samples().size())) << path;
  }
}

TEST(OggClip, AFileCutShortNeverCrashesWhenItIsDecoded) {
  const std::string dir = ::testing::TempDir();
  std::ifstream whole(std::string(GF_CONTENT_DIR) + "/audio/music/menu.ogg", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  // Cuts at 200 bytes, at 5000 and at half the file, to break off at different depths.
  for (size_t keep : {size_t{200}, size_t{5000}, bytes.size() / 2}) {
    std::ofstream(dir + "/cut.ogg", std::ios::binary) << bytes.substr(0, keep);
    EngineConfig config;
    config.contentDir = dir;
    Engine engine(config);
    // Two outcomes pass: a clip whose count matches its samples, or a content error naming the
    // file. Decoding stays inside the try because it comes after loading.
    try {
      auto clip = AudioClip::loadAsset("cut.ogg", engine);
      // One minute at 44100 samples a second, 2,646,000 in all, bounds what a damaged file may
      // yield.
      EXPECT_LE(clip->samples().size(), 44100u * 60u) << keep;
      EXPECT_EQ(clip->sampleCount(), static_cast<int>(clip->samples().size())) << keep;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("cut.ogg"), std::string::npos) << e.what();
    }
  }
}

TEST(OggClip, AMissingOrDamagedFileIsAContentErrorThatNamesIt) {
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + "/bad.ogg") << "not a sound";
  EngineConfig config;
  config.contentDir = dir;
  Engine engine(config);
  // The first exists but holds plain text; this test does not write the other two.
  for (const char* path : {"bad.ogg", "absent.ogg", "clip.wav"}) {
    try {
      AudioClip::loadAsset(path, engine);
      ADD_FAILURE() << path << " loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace engine::test
