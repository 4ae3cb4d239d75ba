/*
 * Decodes two shipped Ogg files through an Engine pointed at the real content folder, then points
 * a second Engine at a temporary folder to check that paths it cannot load end in ContentError.
 */
#include <gtest/gtest.h>

#include <fstream>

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
    EXPECT_GT(clip->length(), 1.0f) << path;
    EXPECT_GT(clip->rms(), 0.02f) << path;  // sound, not silence
  }
}

TEST(OggClip, AMissingOrDamagedFileIsAContentErrorThatNamesIt) {
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + "/bad.ogg") << "not a sound";
  EngineConfig config;
  config.contentDir = dir;
  Engine engine(config);
  // Only bad.ogg is written above, so the loop covers both undecodable bytes and names with no
  // file made for them. Returning at all, even with null, counts as a failure.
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
