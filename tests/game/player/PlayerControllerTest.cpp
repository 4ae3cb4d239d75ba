/*
 * Builds players from a small rig in a bare engine world and checks their stored speed, falls,
 * pickups, pain effects and death. A test that needs other starting values passes buildPlayer a
 * callback that sets fields on the rig, then runs frames and reads hit points, sounds, images,
 * preferences or the log. Players that share a world stand several units apart so that they don't
 * touch each other or each other's pickups. Objects expected to disappear are watched through Ref,
 * which turns false once they are gone.
 */
#include <gtest/gtest.h>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/PlayerRig.h"

namespace player::test {
namespace {

using engine::test::EngineFixture;
using engine::test::LogCapture;

class PlayerControllerTest : public EngineFixture {
 protected:
  // Looks the clip up at once and stores it with its path, because the pain sound test compares
  // clips by pointer.
  AssetRef<AudioClip> sound(const std::string& name) {
    AssetRef<AudioClip> ref;
    ref.path = "synth/" + name;
    ref.asset = engine().assets().get<AudioClip>(ref.path);
    return ref;
  }
  /// A player standing on the floor, settled.
  PlayerRig standingPlayer() {
    // The player starts 0.05 up, and ten frames let that small drop finish before a test takes its
    // readings.
    floor(world());
    PlayerRig rig = buildPlayer(world(), Vec3(0.0f, 0.05f, 0.0f));
    frames(10);
    return rig;
  }
};

TEST_F(PlayerControllerTest, MoveSpeedDefaultsUntilTheSliderIsUsedThenPersists) {
  Prefs::setFloat("PlayerMove_Speed", 7.0f);  // left by an earlier reset, but never chosen
  PlayerRig first = buildPlayer(world(), Vec3(0.0f));
  // Waking without "SettingChange" overwrites the stored 7 with the default 5. With the flag at 1,
  // as for the second player, the stored 7.5 is kept and used.
  EXPECT_FLOAT_EQ(Prefs::getFloat("PlayerMove_Speed"), 5.0f);
  EXPECT_FLOAT_EQ(first.body->normalspeed, 5.0f);
  EXPECT_FLOAT_EQ(first.body->runspeed, 5.0f);  // the construction value 8 never survives wake
  EXPECT_FLOAT_EQ(first.body->speed, 5.0f);

  Prefs::setInt("SettingChange", 1);
  Prefs::setFloat("PlayerMove_Speed", 7.5f);
  PlayerRig next = buildPlayer(world(), Vec3(5.0f, 0.0f, 0.0f));
  EXPECT_FLOAT_EQ(Prefs::getFloat("PlayerMove_Speed"), 7.5f);
  EXPECT_FLOAT_EQ(next.body->normalspeed, 7.5f);
  EXPECT_FLOAT_EQ(next.body->runspeed, 7.5f);
}

// Above the threshold the damage is air time × threshold × factor: 2.5 × 2 × 10 = 50. The
// threshold itself is excluded, so 2.0 s costs nothing while 2.01 s already costs 40.2. A factor
// of 0 switches the damage off however long the fall.
TEST_F(PlayerControllerTest, FallDamageTable) {
  struct Case {
    float airTime, factor, damage;
  };
  for (const Case& c : {Case{2.5f, 10.0f, 50.0f}, Case{2.0f, 10.0f, 0.0f}, Case{2.01f, 10.0f, 40.2f},
                        Case{6.0f, 0.0f, 0.0f}, Case{1.0f, 10.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(playercontroller::fallDamage(c.airTime, 2.0f, c.factor), c.damage)
        << c.airTime << " s with factor " << c.factor;
  }
}

TEST_F(PlayerControllerTest, ALongFallHurtsByAirTimeOnlyWithAFallDamageFactor) {
  floor(world());
  // 60 units at gravity 20 take about 2.45 s: 2.45 × 10 × 2 ≈ 49.
  PlayerRig hurt = buildPlayer(world(), Vec3(0.0f, 60.0f, 0.0f), [](PlayerRig& r) { r.body->falldamage = 10.0f; });
  // The same fall with the rig's own fall damage factor, so the factor is the one thing that sets
  // the two players apart.
  PlayerRig safe = buildPlayer(world(), Vec3(5.0f, 60.0f, 0.0f));
  seconds(4.0f);
  ASSERT_TRUE(hurt.capsule->isGrounded());
  // The expected loss of 49 leaves about 951. The band from 945 to 955 leaves room for the landing
  // being noticed on a whole frame.
  EXPECT_GT(hurt.body->hitpoints, 1000.0f - 55.0f);
  EXPECT_LT(hurt.body->hitpoints, 1000.0f - 45.0f);
  EXPECT_FLOAT_EQ(safe.body->hitpoints, 1000.0f);

  // A short hop lasts well under the threshold.
  PlayerRig low = buildPlayer(world(), Vec3(-5.0f, 3.0f, 0.0f), [](PlayerRig& r) { r.body->falldamage = 10.0f; });
  // A drop of 3 units at gravity 20 takes about 0.55 s, so two seconds are plenty for it to land.
  seconds(2.0f);
  EXPECT_FLOAT_EQ(low.body->hitpoints, 1000.0f);
}

TEST_F(PlayerControllerTest, HealthPickupIsCappedAtMaxHitPointsAndGrenadesCount) {
  floor(world());
  // Triggers, as the pickups ship: the capsule walks into them rather than onto them.
  GameObject* aid = box(world(), "Aid", Vec3(0.0f, 0.6f, 0.0f), Vec3(1.2f, 1.2f, 1.2f), "Health", true);
  GameObject* aid2 = box(world(), "Aid2", Vec3(6.0f, 0.6f, 0.0f), Vec3(1.2f, 1.2f, 1.2f), "Health", true);
  GameObject* nade = box(world(), "Nade", Vec3(-6.0f, 0.6f, 0.0f), Vec3(1.2f, 1.2f, 1.2f), "Gernade", true);
  Ref<GameObject> aidRef(aid), aid2Ref(aid2), nadeRef(nade);
  LogCapture log(engine());
  PlayerRig nearlyFull = buildPlayer(world(), Vec3(0.0f, 1.5f, 0.0f), [](PlayerRig& r) { r.body->hitpoints = 990.0f; });
  PlayerRig hurt = buildPlayer(world(), Vec3(6.0f, 1.5f, 0.0f), [](PlayerRig& r) { r.body->hitpoints = 500.0f; });
  PlayerRig thrower = buildPlayer(world(), Vec3(-6.0f, 1.5f, 0.0f));
  seconds(1.0f);
  // A kit gives 25: 990 would become 1015 and is held at 1000, while 500 becomes 525. The kit is
  // used up even when part of it is wasted.
  EXPECT_FLOAT_EQ(nearlyFull.body->hitpoints, 1000.0f);
  EXPECT_FLOAT_EQ(hurt.body->hitpoints, 525.0f);
  EXPECT_FALSE(aidRef);
  EXPECT_FALSE(aid2Ref);
  EXPECT_FALSE(nadeRef);
  // Every player's lookup finds the first inventory: one grenade more, counted once.
  EXPECT_EQ(weaponselector::Instance()->grenade, 11);
  EXPECT_TRUE(log.contains("Current Health 1000"));
  EXPECT_TRUE(log.contains("Grenade Pickup"));
}

TEST_F(PlayerControllerTest, DamageKicksTheViewByAThirdAndTakesHitPoints) {
  PlayerRig rig = standingPlayer();
  const float before = rig.pitch->rotationY;
  // A third of 30 is the recoil of 10, which gives 10 × 20 / 60 ≈ 3.33 degrees at 60 frames a
  // second. No frame runs before the checks, so Damage itself must apply both the kick and the
  // loss.
  rig.body->Damage(30.0f);
  // "dorecoil" of 10: frame time × 10 × 20 degrees.
  EXPECT_NEAR(rig.pitch->rotationY - before, (1.0f / 60.0f) * 10.0f * 20.0f, 1e-4f);
  EXPECT_FLOAT_EQ(rig.body->hitpoints, 970.0f);
}

TEST_F(PlayerControllerTest, PainSoundNeverRepeatsAndWaitsForTheBodySource) {
  PlayerRig rig = standingPlayer();
  rig.body->hurtsounds = {sound("pain_1"), sound("pain_2"), sound("pain_3")};
  for (int i = 0; i < 6; ++i) {
    // Slot 0 of the list holds the clip played last. A new clip must differ from it and then take
    // its place there, which is how the next hit knows what to avoid.
    const AudioClip* last = rig.body->hurtsounds[0].get();
    // Silences the previous round's clip, so that a playing voice proves this hit started one.
    rig.voice->stop();
    rig.body->Damage(1.0f);
    ASSERT_TRUE(rig.voice->isPlaying());
    EXPECT_NE(rig.voice->currentClip(), last);
    EXPECT_EQ(rig.body->hurtsounds[0].get(), rig.voice->currentClip());
    EXPECT_GE(rig.voice->pitch, 0.9f);
    EXPECT_LE(rig.voice->pitch, 1.0f);
  }

  // A movement loop on the body source keeps the pain sound quiet.
  rig.voice->stop();
  rig.bodySource->setClip(sound("footstep_1"));
  rig.bodySource->loop = true;
  rig.bodySource->play();
  rig.body->Damage(30.0f);
  EXPECT_FALSE(rig.voice->isPlaying());
  // The six hits of 1 from the loop and this one of 30 leave 964, so the silent hit still costs
  // its full amount.
  EXPECT_FLOAT_EQ(rig.body->hitpoints, 1000.0f - 6.0f - 30.0f);
}

TEST_F(PlayerControllerTest, FewerThanTwoPainSoundsSkipTheSoundButNotTheHarm) {
  PlayerRig rig = standingPlayer();
  // Picking a clip other than the last one needs at least two, so the counts 0 and 1 are the edge
  // cases. `before` is read in each round because the harm adds up.
  for (size_t count : {size_t{0}, size_t{1}}) {
    rig.body->hurtsounds.assign(count, sound("pain_1"));
    const float before = rig.body->hitpoints;
    rig.body->Damage(40.0f);
    EXPECT_FALSE(rig.voice->isPlaying()) << count << " clips";
    EXPECT_FLOAT_EQ(rig.body->hitpoints, before - 40.0f);
  }
}

TEST_F(PlayerControllerTest, PainFlashShowsFromTheNextFrameScaledByTheHitAndFadesInHalfASecond) {
  GameObject* flash = create("PainFlash");
  auto* image = flash->addComponent<Image>();
  image->color = Color(0.8f, 0.0f, 0.0f, 0.35f);
  flash->setActive(false);
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f), [&](PlayerRig& r) { r.body->painflashtexture = flash; });
  // The expected tints fit damage / 50 held between 0.2 and 1. A hit of 5 would give 0.1 and is
  // lifted to 0.2, 25 gives 0.5, and 400 is cut to 1. The share then scales the image's own alpha
  // of 0.35.
  struct Hit {
    float damage;
    float alpha;  // right after the hit, of the content's 0.35
  } hits[] = {{5.0f, 0.35f * 0.2f}, {25.0f, 0.35f * 0.5f}, {50.0f, 0.35f}, {400.0f, 0.35f}};
  for (const Hit& hit : hits) {
    rig.body->Damage(hit.damage);
    EXPECT_FALSE(flash->activeSelf());
    frames(1);
    EXPECT_TRUE(flash->activeSelf()) << hit.damage;
    EXPECT_NEAR(image->color.a, hit.alpha, 0.01f) << hit.damage;
    // Just longer than the half-second fade, so the next hit in the table starts with no flash
    // left over.
    seconds(0.55f);
    EXPECT_FALSE(flash->activeSelf()) << hit.damage;
  }
  // Hits in a row strengthen one flash up to the content's tint, never past it.
  for (int i = 0; i < 10; ++i) {
    // Three frames are far shorter than the fade, so each further hit lands while the flash is
    // still up and would push it past 0.35 if nothing capped it.
    rig.body->Damage(20.0f);
    frames(3);
    EXPECT_LE(image->color.a, 0.35f + 1e-4f);
  }
  seconds(0.6f);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(PlayerControllerTest, DeathOutsideTeamDeathmatchFailsTheRunAndLeavesTheBody) {
  Prefs::setString("Mode", "Zombie");
  GameObject* defeat = create("DefeatEffect");
  defeat->setActive(false);
  // Created detached so that defeatEffect is already set when attach brings the manager into the
  // world.
  GameObject* levelRun = createDetached("GameManager");
  levelRun->addComponent<GameManager>()->defeatEffect = defeat;
  world().attach(levelRun);
  Rotwalk::RotwalkZombieStateManager::ZOMBIE_DIE_COUNT = 7;  // kills of this run
  GameObject* corpse = createDetached("DeadPlayer");  // a template: never runs itself
  floor(world());
  LogCapture log(engine());
  PlayerRig rig = buildPlayer(world(), Vec3(2.0f, 0.05f, 3.0f), [&](PlayerRig& r) { r.body->Deadplayer = corpse; });
  Ref<GameObject> alive(rig.root);
  frames(5);
  // Saved now because the hit destroys the player's root, and the body has to appear at this very
  // place.
  const Vec3 where = rig.root->transform()->position();

  // Exactly the full 1000 hit points, so reaching zero has to count as death.
  rig.body->Damage(1000.0f);
  frames(1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Prefs::getInt("TOTAL_ZOMBIES_KILLED"), 7);  // the best-kills step ran
  EXPECT_TRUE(log.contains("update stats "));
  EXPECT_TRUE(defeat->activeSelf());  // the defeat began
  EXPECT_TRUE(log.contains("PlayerDead"));
  // The "(Clone)" suffix tells the body left in the world from the template it was copied from,
  // and the copy must not be a template itself.
  GameObject* body = world().find("DeadPlayer(Clone)");
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isTemplate());
  EXPECT_NEAR(glm::distance(body->transform()->position(), where), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace player::test
