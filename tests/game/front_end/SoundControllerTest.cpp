/*
 * Runs real level scenes and checks what the sound manager does with the stored switches, the
 * mode's music and the clip pools. Each test opens a level through openLevel, takes the manager of
 * that scene and reads volumes, clips or play states from it. The switches live in the
 * preferences, so a test can set them before the load or flip them through the in-level HUD.
 */
#include "front_end/SoundController.h"

#include "front_end/SfxEnable.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "platform/audio/AudioModule.h"
#include "platform/store/Prefs.h"
#include "support/ContentFixture.h"

namespace front_end::test {
namespace {

using engine::AudioGroup;

/// A shipped level scene, started directly as a designer would.
class SoundControllerTest : public engine::test::ContentFixture {
 protected:
  // Writes a start scene for the mode and map, loads it at once and gives it two frames to start.
  // It uses EXPECT because gtest's fatal ASSERT macros need a function that returns void.
  SoundController& openLevel(const char* mode, const char* map) {
    std::string error;
    const auto scene = LevelSelection::writeDirectStart(mode, map, 1, error);
    EXPECT_TRUE(scene) << error;
    engine().scenes().loadNow(*scene);
    frames(2);
    SoundController* sound = SoundController::instance();
    EXPECT_NE(sound, nullptr);
    return *sound;
  }
  float effects() { return engine::AudioModule::current().groupVolume(AudioGroup::Effects); }
};

TEST_F(SoundControllerTest, EveryPlayedTypeHasAPoolAndTheSwitchesReachEverySource) {
  SoundController& sound = openLevel("Campaign", "NukeArea");
  // Opened after the level has loaded, so that only warnings from the plays below are counted.
  engine::test::LogCapture log(engine());
  for (AudioType t : {AudioType::Grenade, AudioType::HeadShot, AudioType::BodyShot, AudioType::LevelCompleteAudio,
                      AudioType::LevelFailAudio, AudioType::GameStartAudio, AudioType::TdmVoice})
    sound.PlayFromPool(t);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(sound.audioMusic->group, AudioGroup::Music);
  EXPECT_FALSE(sound.campaignVoices.empty());

  // The in-level toggles switch the menu's keys and the sound manager at once.
  InGameProperties* hud = InGameProperties::Instance();
  ASSERT_NE(hud, nullptr);
  hud->SfxVolumeOff();
  EXPECT_EQ(engine::Prefs::getInt("sfxvolume"), 0);
  EXPECT_EQ(effects(), 0.0f);
  for (const AudioPool& p : sound.pool)
    for (engine::AudioSource* s : p.sources) EXPECT_EQ(s->volume, 0.0f) << p.name;
  hud->MusicVoluneOff();
  EXPECT_EQ(sound.audioMusic->volume, 0.0f);
  hud->SfxVolumeOn();
  EXPECT_EQ(effects(), 1.0f);
}

TEST_F(SoundControllerTest, EachModePlaysItsOwnMusic) {
  const std::pair<const char*, const char*> cases[] = {{"Zombie", "audio/music/zombie.ogg"},
                                                       {"Sniper", "audio/music/sniper.ogg"},
                                                       {"Campaign", "audio/music/campaign.ogg"}};
  for (const auto& [mode, music] : cases) {
    SoundController& sound = openLevel(mode, std::string(mode) == "Campaign" ? "NukeArea" : "");
    ASSERT_NE(sound.audioMusic->currentClip(), nullptr) << mode;
    EXPECT_EQ(sound.audioMusic->currentClip()->name(), music);
    EXPECT_TRUE(sound.audioMusic->isPlaying()) << mode;
  }
}

TEST_F(SoundControllerTest, AStoredSwitchOffSilencesTheLevelFromItsStart) {
  engine::Prefs::setInt("sfxvolume", 0);
  // Both switches must be stored before the load, since the test is about the level's first state.
  engine::Prefs::setInt("musicvolume", 0);
  SoundController& sound = openLevel("Zombie", "");
  EXPECT_EQ(effects(), 0.0f);
  EXPECT_EQ(sound.musicVolumeNow(), 0.0f);
  engine::GameObject* probe = engine::createObject("Probe");
  auto* source = probe->addComponent<engine::AudioSource>();
  // The probe is switched off while SfxEnable is added, so that its audioSource is already set
  // when the object becomes active.
  probe->setActive(false);
  probe->addComponent<SfxEnable>()->audioSource = source;
  probe->setActive(true);
  EXPECT_EQ(source->volume, 0.0f);
}

TEST_F(SoundControllerTest, PoolsRotateTheirClipsAndKeepTheirInterval) {
  SoundController& sound = openLevel("Campaign", "NukeArea");
  AudioPool& grenade = sound.pool[0];
  ASSERT_EQ(grenade.type, AudioType::Grenade);
  // Three clips in turn, at most one start per interval.
  grenade.clips.push_back(grenade.clips[0]);
  grenade.clips.push_back(grenade.clips[0]);
  // Run again by hand so that the pool takes in the two clips just added.
  sound.awake();
  seconds(0.2f);
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    // The index is read before the plays. If the second play of a pass counted too, the order
    // would be 0, 2, 1, 0.
    order.push_back(grenade.index);
    sound.PlayFromPool(AudioType::Grenade);
    sound.PlayFromPool(AudioType::Grenade);  // within the interval: dropped
    seconds(0.1f);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SoundControllerTest, CampaignRadioLinesComeEvery15To39Seconds) {
  SoundController& sound = openLevel("Campaign", "NukeArea");
  // The level music is stopped first, or isPlaying would be true without any radio line.
  sound.audioMusic->stop();
  seconds(14.5f);
  EXPECT_FALSE(sound.audioMusic->isPlaying());
  // Brings the wait to 39.5 seconds, just past the longest gap.
  seconds(25.0f);
  EXPECT_TRUE(sound.audioMusic->isPlaying());  // a line, and the music under it again
}

}  // namespace
}  // namespace front_end::test
