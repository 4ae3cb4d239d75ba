/*
 * Exercises the in-game display object, hud, by calling its event methods the way a running level
 * would and reading back counters, stored keys, images and sounds. The fixture builds a real level
 * around it and adds a sound controller, so kill sounds can be observed. Tests then plug their own
 * objects into hud's fields before calling the method that uses them. Effects that last a while
 * run as routines, so frames or game time must pass between the call and the checks.
 */
#include <functional>
#include <gtest/gtest.h>

#include <string>

#include "LevelRunFixture.h"
#include "front_end/SoundController.h"
#include "game_flow/SettingLabel.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace gameflow::test {
namespace {

using GameKeys::get;
using engine::Vec3;

// Extends the level fixture with a sound pool and with control over a level's second objective,
// the two things hud's shot events act on besides its own counters.
class InGamePropertiesTest : public LevelRunFixture {
 protected:
  /// Selects, builds the level scene with a pooled body-shot sound and runs its first frame.
  void startLevel(const std::string& mode, const std::string& map, const GameKeys::IntKey& key, int level) {
    select(mode, map, key, level);
    // Created detached so that the pool can be filled in first. Attaching the object to the world
    // starts the controller, which then finds a pool to create sources for.
    GameObject* sound = createDetached("SoundController");
    auto* controller = sound->addComponent<SoundController>();
    AudioPool& pool = controller->pool.emplace_back();
    pool.type = AudioType::BodyShot;
    pool.clips.push_back({"synth/hit_tick", engine::SoundSynth::make("synth/hit_tick")});
    world().attach(sound);
    buildLevel();
    // The sources exist only once the controller has been attached, so this cannot move up to
    // where the pool is filled.
    bodyShotSource = controller->pool.front().sources.front();
    frames(1);
  }

  /// Gives the campaign record of `level` a second objective.
  void objective(int level, ObjectiveType kind, int target) {
    // Levels count from 1 and the table from 0, so level 4 edits entry 3. The record is changed in
    // the live table, which lets a test set an objective after the level has started.
    Enemy& record = levels->levelData[static_cast<size_t>(level - 1)];
    record.objectives2 = kind;
    record.obj2 = target;
  }

  // Borrowed from the controller's pool, not owned. It is set anew by each startLevel and must not
  // be used after the world it came from is torn down.
  engine::AudioSource* bodyShotSource = nullptr;
};

TEST_F(InGamePropertiesTest, ObjectiveStarIsAwardedOnceWhenTheCounterMeetsItsTarget) {
  // Lambdas rather than member-function pointers: GCC 12's sanitizer build miscompiles calls
  // through pointers held in a table.
  struct Case {
    ObjectiveType kind;
    std::function<void(InGameProperties&)> event;
  } cases[] = {{ObjectiveType::HeadShot, [](InGameProperties& h) { h.HeadShotEvent(); }},
               {ObjectiveType::BodyShot, [](InGameProperties& h) { h.BodyShotEvent(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.kind));
    TearDown();
    SetUp();
    startLevel("Campaign", "NukeArea", GameKeys::Level, 4);
    // With a target of 2 the first event leaves the star count at 1 and the second raises it to 2.
    // The third goes past the target and must not award another star.
    objective(4, c.kind, 2);
    EXPECT_EQ(get(GameKeys::Star), 1);
    c.event(*hud);
    EXPECT_EQ(get(GameKeys::Star), 1);
    c.event(*hud);
    EXPECT_EQ(get(GameKeys::Star), 2);
    c.event(*hud);
    EXPECT_EQ(get(GameKeys::Star), 2);
  }
}

TEST_F(InGamePropertiesTest, HeadShotsCountForTheRunAndForLife) {
  GameKeys::set(GameKeys::HeadShot, 10);
  startLevel("Campaign", "NukeArea", GameKeys::Level, 4);
  // The target of 1 would be met by the very first shot if head shots counted towards it.
  objective(4, ObjectiveType::BodyShot, 1);
  hud->HeadShotEvent();
  hud->HeadShotEvent();
  EXPECT_EQ(hud->totalHeadShot, 2);
  // The lifetime counter continues from the stored 10, while the counter of the run starts at 0.
  EXPECT_EQ(get(GameKeys::HeadShot), 12);
  EXPECT_EQ(get(GameKeys::Star), 1);  // head shots never meet a body-shot objective
  EXPECT_EQ(hud->bodyShotIndex, 0);
}

TEST_F(InGamePropertiesTest, BodyShotKillSoundsOnlyInTheCampaign) {
  struct Case {
    const char* mode;
    // Points at the shared key constants, so they must outlive the table.
    const GameKeys::IntKey* key;
    bool sound;
  } cases[] = {{"Campaign", &GameKeys::Level, true}, {"Sniper", &GameKeys::LevelSniper, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    GameKeys::set(GameKeys::TotalKill, 4);
    startLevel(c.mode, "NukeArea", *c.key, 2);
    // One event feeds the run's counter, the objective's counter and two lifetime keys. All of
    // them move in either mode; only the sound depends on it.
    hud->BodyShotEvent();
    EXPECT_EQ(hud->totalBodyShot, 1);
    EXPECT_EQ(hud->bodyShotIndex, 1);
    EXPECT_EQ(get(GameKeys::BodyShot), 1);
    EXPECT_EQ(get(GameKeys::TotalKill), 5);
    EXPECT_EQ(bodyShotSource->isPlaying(), c.sound);
  }
}

TEST_F(InGamePropertiesTest, KillAfterAHeadHitCountsTheKillButNoBodyShot) {
  startLevel("Campaign", "NukeArea", GameKeys::Level, 2);
  // Marks the kill as following a head hit. The event then skips the body-shot counters and the
  // sound but still advances the total kills and bodyShotIndex.
  hud->isbodyShot = false;
  hud->BodyShotEvent();
  EXPECT_EQ(hud->totalBodyShot, 0);
  EXPECT_EQ(get(GameKeys::BodyShot), 0);
  EXPECT_EQ(hud->bodyShotIndex, 1);
  EXPECT_EQ(get(GameKeys::TotalKill), 1);
  EXPECT_FALSE(bodyShotSource->isPlaying());
}

// The angle points back along the incoming direction, relative to where the player faces, positive
// to the right. For a shot arriving along (-1, 0, 0) the attacker is at +x, which is 90 degrees to
// the right of +z. Directions with no horizontal part have no side and give 0.
TEST_F(InGamePropertiesTest, HitAngleIsSignedByTheSideOfTheAttacker) {
  startLevel("Campaign", "NukeArea", GameKeys::Level, 1);
  engine::Transform* body = create("Body")->transform();
  hud->player = body;
  // Incoming directions run from the attacker to the player, who faces +z.
  struct Case {
    const char* where;
    Vec3 incoming;
    float angle;
  } cases[] = {{"ahead", {0, 0, -1}, 0.0f},       {"right", {-1, 0, 0}, 90.0f},
               {"left", {1, 0, 0}, -90.0f},       {"ahead right", {-1, 0, -1}, 45.0f},
               {"vertical", {0, -1, 0}, 0.0f},    {"none", {0, 0, 0}, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_NEAR(hud->GetHitAngle(nullptr, c.incoming), c.angle, 1e-3f);
  }
  // Directly behind is both 180 and -180, so only the size is compared.
  EXPECT_NEAR(std::abs(hud->GetHitAngle(nullptr, {0, 0, 1})), 180.0f, 1e-3f);  // behind

  // The facing is flattened: a player looking down still measures about the vertical.
  body->setEulerAngles({60.0f, 90.0f, 0.0f});
  // Turned by 90 degrees the player faces +x, straight at this attacker, so the angle is 0 despite
  // the downward tilt of 60 degrees.
  EXPECT_NEAR(hud->GetHitAngle(nullptr, {-1, 0, 0}), 0.0f, 1e-3f);
}

TEST_F(InGamePropertiesTest, ArrowTurnsTowardsTheAttackerAndShowsForTwoSeconds) {
  startLevel("Campaign", "NukeArea", GameKeys::Level, 1);
  engine::Transform* body = create("Body")->transform();
  GameObject* arrow = create("Arrow");
  arrow->setActive(false);
  hud->player = body;
  hud->indicator = arrow->transform();
  GameObject* attacker = create("Soldier");
  attacker->transform()->setPosition({5, 0, 0});

  hud->IndicatorArrow(attacker->transform());
  // The call only starts the effect; the arrow appears with the next frame.
  EXPECT_FALSE(arrow->activeSelf());
  frames(1);
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_NEAR(hud->angle, 90.0f, 1e-3f);
  // The arrow turns against the sign of the angle, so 90 degrees to the right is -90 about z.
  // Wrapping is needed because an Euler angle may be read back as 270.
  EXPECT_NEAR(engine::math::wrapAngle180(arrow->transform()->localEulerAngles().z), -90.0f, 1e-3f);
  gameSeconds(2.1f);
  EXPECT_FALSE(arrow->activeSelf());

  // The arrow keeps following the last attacker while hidden.
  attacker->transform()->setPosition({-5, 0, 0});
  frames(1);
  EXPECT_NEAR(hud->angle, -90.0f, 1e-3f);
}

// In zombie mode a reported attacker leaves the arrow hidden, and the kill flash, started as its
// own routine, stays up for about a second.
TEST_F(InGamePropertiesTest, ZombieModeUsesTheKillFlashInsteadOfTheArrow) {
  startLevel("Zombie", "", GameKeys::LevelZombie, 1);
  GameObject* arrow = create("Arrow");
  GameObject* flash = create("KillFlash");
  flash->setActive(false);
  hud->indicator = arrow->transform();
  hud->zombiekillIndicator = flash;
  hud->player = create("Body")->transform();
  arrow->setActive(false);

  hud->IndicatorArrow(create("Zombie")->transform());
  hud->startRoutine(hud->KillIndicatorOn());
  frames(2);
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_TRUE(flash->activeSelf());
  gameSeconds(1.05f);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(InGamePropertiesTest, DoubleRewardNeedsTheNetworkAndPaysTwiceOnce) {
  struct Case {
    const char* mode;
    const GameKeys::IntKey* key;
    int level;
    int reward;
  } cases[] = {{"Campaign", &GameKeys::Level, 5, campaignReward(5)},
               {"Sniper", &GameKeys::LevelSniper, 3, sniperReward(3)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    GameKeys::set(GameKeys::Cash, 70);
    startLevel(c.mode, "NukeArea", *c.key, c.level);
    auto* button = create("DoubleRewardButton")->addComponent<engine::Button>();
    hud->doubleRewardedBtn = button;
    // Called before the run has ended, so there is no reward yet and the balance stays at 70.
    hud->GetDoubleReward();  // nothing to double while the run goes on
    seconds(0.6f);
    EXPECT_EQ(cash(), 70);
    gm->GameFail();
    EXPECT_EQ(cash(), 70 + c.reward);

    // Without a network the request has no effect, and the button stays usable so that the player
    // can try again later.
    engine().application().internetReachable = false;
    hud->GetDoubleReward();
    EXPECT_FALSE(hud->isDoubleReward);
    EXPECT_EQ(cash(), 70 + c.reward);
    EXPECT_TRUE(button->interactable);

    engine().application().internetReachable = true;
    hud->GetDoubleReward();
    seconds(0.6f);  // a watched ad pays half a second after it closes
    EXPECT_TRUE(hud->isDoubleReward);
    // The ad adds twice the reward on top of the single one already paid. With a reward of 100 the
    // balance goes from 70 to 170 and then to 370.
    EXPECT_EQ(cash(), 70 + 3 * c.reward);
    EXPECT_FALSE(button->interactable);  // cannot be pressed again
    // Calling the payout directly goes around the disabled button, so the payout itself has to
    // refuse a second time.
    hud->GameDoubleReward();
    EXPECT_EQ(cash(), 70 + 3 * c.reward);
  }
}

TEST_F(InGamePropertiesTest, DoubleRewardPaysNothingInZombieMode) {
  GameKeys::set(GameKeys::Cash, 70);
  startLevel("Zombie", "", GameKeys::LevelZombie, 1);
  auto* button = create("DoubleRewardButton")->addComponent<engine::Button>();
  hud->doubleRewardedBtn = button;
  hud->GetDoubleReward();
  EXPECT_EQ(cash(), 70);
  // As nothing was paid, the button is not used up either.
  EXPECT_TRUE(button->interactable);
}

TEST(SettingLabelTest, PercentRoundsHalvesToEven) {
  EXPECT_EQ(SettingLabel::percent(5.0f), "50%");
  EXPECT_EQ(SettingLabel::percent(2.0f), "20%");
  EXPECT_EQ(SettingLabel::percent(1.25f), "12%");
  EXPECT_EQ(SettingLabel::percent(0.75f), "8%");
}

TEST_F(InGamePropertiesTest, TogglesStoreTheirKeyAndSwapTheirImages) {
  startLevel("Campaign", "NukeArea", GameKeys::Level, 1);
  using H = InGameProperties;
  // Describes one toggle: wire plugs the two images into hud, and the other functions press its
  // buttons, so one loop can check all three settings.
  struct Pair {
    const char* name;
    std::function<void(H&, GameObject*, GameObject*)> wire;
    std::function<void(H&)> switchOn;
    std::function<void(H&)> switchOff;
    GameKeys::IntKey key;
  } pairs[] = {
      {"sound", [](H& h, GameObject* on, GameObject* off) { h.soundOn = on, h.soundOff = off; },
       [](H& h) { h.SfxVolumeOn(); }, [](H& h) { h.SfxVolumeOff(); }, GameKeys::SfxVolume},
      {"music", [](H& h, GameObject* on, GameObject* off) { h.musicOn = on, h.musicOff = off; },
       [](H& h) { h.MusicVoluneOn(); }, [](H& h) { h.MusicVoluneOff(); }, GameKeys::MusicVolume},
      {"vibration", [](H& h, GameObject* on, GameObject* off) { h.vibrationOn = on, h.vibrationOff = off; },
       [](H& h) { h.VibrationOn(); }, [](H& h) { h.VibrationOff(); }, GameKeys::Vibration},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    GameObject* on = create("On");
    GameObject* off = create("Off");
    p.wire(*hud, on, off);
    // Off comes before on, so each press has to change both the images and the stored value, and
    // the loop leaves every setting on.
    p.switchOff(*hud);
    EXPECT_EQ(get(p.key), 0);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    p.switchOn(*hud);
    EXPECT_EQ(get(p.key), 1);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
  }
  // Sound effects off silences the pooled sounds.
  hud->SfxVolumeOff();
  EXPECT_EQ(bodyShotSource->volume, 0.0f);
}

TEST_F(InGamePropertiesTest, AutoShootImagesFollowTheStoredValueWhenCreated) {
  startLevel("Campaign", "NukeArea", GameKeys::Level, 1);
  struct Case {
    const char* stored;
    int expected;
  } cases[] = {{"absent", 1}, {"0", 0}, {"1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Removes the key so that the first case shows the default, which is on.
    engine::Prefs::deleteKey(GameKeys::AutoShoot.name);
    if (std::string(c.stored) != "absent") GameKeys::set(GameKeys::AutoShoot, std::stoi(c.stored));
    // Detached until its images are wired, because the component applies the stored value to them
    // when it enters the world.
    GameObject* go = createDetached("SecondHud");
    auto* second = go->addComponent<InGameProperties>();
    GameObject* on = create("On");
    GameObject* off = create("Off");
    second->autoShootOn.emplace_back(on);
    second->autoShootOff.emplace_back(off);
    world().attach(go);
    EXPECT_EQ(get(GameKeys::AutoShoot), c.expected);
    EXPECT_EQ(on->activeSelf(), c.expected == 1);
    EXPECT_EQ(off->activeSelf(), c.expected == 0);
  }
  // Auto-shoot's buttons press the opposite way: "off" switches it on.
  hud->AutoShoot_On();
  EXPECT_EQ(get(GameKeys::AutoShoot), 0);
  // The images follow the stored value and not the method's name: with 0 stored, the off image is
  // the one shown.
  EXPECT_TRUE(hud->autoShootOff.front()->activeSelf());
  EXPECT_FALSE(hud->autoShootOn.front()->activeSelf());
}

TEST_F(InGamePropertiesTest, SniperAndZombieModesHideTheAutoShootToggle) {
  startLevel("Sniper", "", GameKeys::LevelSniper, 1);
  EXPECT_FALSE(hud->autoShootOn.front()->activeSelf());
  EXPECT_FALSE(hud->autoShootOff.front()->activeSelf());

  GameObject* controls = create("ZombieControls");
  GameObject* touch = create("TouchScreen");
  controls->setActive(false);
  hud->zombieControls = controls;
  hud->touchScreen = touch;
  // With the reversed button names this turns auto-shoot on, so it is ZombieMode that has to hide
  // the on image again.
  hud->AutoShoot_Off();
  hud->ZombieMode();
  EXPECT_FALSE(hud->autoShootOn.front()->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_FALSE(touch->activeSelf());
}

// With the mirror key at 0 the sign must land on the left, x from -311 to -115, and with 1 on the
// right, x from 115 to 311. Height and tilt have the same range for both.
TEST_F(InGamePropertiesTest, HandSignLandsOnTheSideTheMirrorNames) {
  startLevel("Zombie", "", GameKeys::LevelZombie, 1);
  GameObject* canvas = create("Canvas");
  GameObject* sign = create("HandSign");
  sign->addComponent<engine::RectTransform>();
  sign->transform()->setParent(canvas->transform());
  sign->setActive(false);
  GameObject* overlay = create("ZombieOverlay");
  overlay->setActive(false);
  hud->canvas = canvas->transform();
  hud->ZombieHandSign = sign->transform();
  hud->indicatorForZombies = overlay->transform();

  for (int mirror : {0, 1}) {
    SCOPED_TRACE(mirror);
    GameKeys::set(GameKeys::Mirror, mirror);
    // The placement varies from copy to copy, so many are made to cover the range. No frame runs
    // before the checks, so each routine must have placed its copy by the time startRoutine
    // returns.
    for (int i = 0; i < 200; ++i) hud->startRoutine(hud->EnemyAttackIndicator());
    EXPECT_TRUE(overlay->activeSelf());
    // The 200 copies plus the original sign, which stays in the canvas as the hidden template and
    // is skipped in the loop.
    ASSERT_EQ(canvas->transform()->childCount(), 201);
    for (engine::Transform* copy : canvas->transform()->children()) {
      if (copy == sign->transform()) continue;
      ASSERT_TRUE(copy->gameObject()->activeSelf());
      const float turn = engine::math::wrapAngle180(copy->localEulerAngles().z);
      // The tilt is a whole number of degrees; the tolerance only absorbs what the conversion to
      // Euler angles adds.
      EXPECT_NEAR(turn, std::round(turn), 1e-3f);
      EXPECT_GE(std::round(turn), -20.0f);
      EXPECT_LE(std::round(turn), 79.0f);
      const engine::Vec2 p = copy->gameObject()->getComponent<engine::RectTransform>()->anchoredPosition;
      if (mirror) {
        EXPECT_GE(p.x, 115.0f);
        EXPECT_LE(p.x, 311.0f);
      } else {
        EXPECT_GE(p.x, -311.0f);
        EXPECT_LE(p.x, -115.0f);
      }
      EXPECT_GE(p.y, -70.0f);
      EXPECT_LE(p.y, 69.0f);
    }
    gameSeconds(0.55f);
    EXPECT_FALSE(overlay->activeSelf());
    // All copies are gone and only the original remains, which also lets the second pass count
    // from one again.
    EXPECT_EQ(canvas->transform()->childCount(), 1);
  }
}

TEST_F(InGamePropertiesTest, ReloadFlagAndCrosshairColours) {
  startLevel("Campaign", "NukeArea", GameKeys::Level, 1);
  GameObject* marker = create("HitMarker");
  marker->setActive(false);
  GameObject* part = create("CrossTop");
  auto* image = part->addComponent<engine::Image>();
  hud->hitMarker = marker;
  hud->crossHair = {part};
  hud->normelColor = engine::Color::white();
  hud->enemyPointColor = engine::Color::red();
  hud->ReloadStart();
  EXPECT_TRUE(hud->isReloadTime);
  hud->ReloadEnd();
  EXPECT_FALSE(hud->isReloadTime);
  // The colour follows the aim; the marker belongs to hits.
  hud->CrossAssistColor();
  EXPECT_EQ(image->color, engine::Color::red());
  EXPECT_FALSE(marker->activeSelf());
  hud->CrossAimColor();
  EXPECT_EQ(image->color, engine::Color::white());
  hud->HitMarkerShow();
  EXPECT_TRUE(marker->activeSelf());
  gameSeconds(0.1f);
  hud->HitMarkerShow();  // a second hit keeps it up for its own fifth of a second
  // Now 0.25 s after the first hit and 0.15 s after the second. The first hit's time is over, so
  // the marker is still up only if the second one extended it; it ends at 0.3 s, before the last
  // check at 0.35 s.
  gameSeconds(0.15f);
  EXPECT_TRUE(marker->activeSelf());
  gameSeconds(0.1f);
  EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
}  // namespace gameflow::test
