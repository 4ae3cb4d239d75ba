// Rendered sounds kept on disk: the same samples come back, a damaged or foreign file is
// rendered again and written over, and a folder that cannot be written only costs the render.
#include "platform/audio/SoundCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/audio/SoundSynth.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SoundCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gf_sounds_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  const std::string name_ = SoundSynth::names().front();
};

TEST_F(SoundCacheTest, ARenderedSoundComesBackSampleForSample) {
  const std::shared_ptr<AudioClip> rendered = cachedSynthSound(name_, dir_);
  ASSERT_NE(rendered, nullptr);
  const SoundCache cache(dir_ / "sounds");
  ASSERT_TRUE(fs::exists(cache.fileFor(name_)));
  const std::shared_ptr<AudioClip> stored = cache.find(name_);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->name(), name_);
  EXPECT_EQ(stored->sampleRate(), rendered->sampleRate());
  EXPECT_EQ(stored->samples(), SoundSynth::make(name_)->samples());
  EXPECT_EQ(cachedSynthSound("synth/no_such_sound", dir_), nullptr);
}

TEST_F(SoundCacheTest, ADamagedOrForeignFileIsRenderedAgain) {
  const SoundCache cache(dir_ / "sounds");
  const fs::path file = cache.fileFor(name_);
  const std::vector<float> truth = SoundSynth::make(name_)->samples();
  const std::string other = SoundSynth::names().back();
  for (const std::string damage : {"flip", "truncate", "other"}) {
    SCOPED_TRACE(damage);
    ASSERT_NE(cachedSynthSound(name_, dir_), nullptr);
    if (damage == "other") {
      // Another sound's intact file under this sound's name.
      ASSERT_TRUE(cache.store(*SoundSynth::make(other)));
      fs::rename(cache.fileFor(other), file);
    } else {
      std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(damage == "flip" ? 40 : 0);
      f.put('\x5a');
      f.close();
      if (damage == "truncate") fs::resize_file(file, fs::file_size(file) / 2);
    }
    EXPECT_EQ(cache.find(name_), nullptr);
    const std::shared_ptr<AudioClip> again = cachedSynthSound(name_, dir_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->samples(), truth);
    ASSERT_NE(cache.find(name_), nullptr) << "written over";
  }
}

TEST_F(SoundCacheTest, AFolderThatCannotBeWrittenOnlyMeansRenderingEachTime) {
  // A file where the folder should be fails for any user, root included.
  std::ofstream(dir_) << "not a folder";
  const std::shared_ptr<AudioClip> clip = cachedSynthSound(name_, dir_);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), SoundSynth::make(name_)->samples());
  EXPECT_TRUE(fs::is_regular_file(dir_));
}

}  // namespace
}  // namespace engine
