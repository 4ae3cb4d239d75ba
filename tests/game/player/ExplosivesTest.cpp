// Grenades, blasts, barrels, fists and the rifles' swing as they ship: NukeArea level 1 loaded
// from its scene, the shipped grenade, explosion and barrel templates placed around the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "Skirmark/HealthScript.h"
#include "game_flow/LevelSelection.h"
#include "platform/core/Objects.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Rigidbody.h"
#include "player/explosive.h"
#include "player/grenade.h"
#include "player/playercontroller.h"
#include "player/weaponselector.h"
#include "support/ShippedContentFixture.h"

namespace player::test {
namespace {

using namespace engine;

// Index of the fists in `weaponselector::Weapons`, and the number `SwitchWeapon` takes to bring
// them up.
constexpr int kFistsSlot = 8;

// Loads the level afresh for each test and keeps pointers to the player's parts. Soldiers in the
// level stay active while a test runs, so checks on things they might hit allow for extra damage.
class ExplosivesTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
    seconds(1.0f);  // the chosen weapon is out and ready
    player = find("PlayerController");
    ASSERT_NE(player, nullptr);
    body = player->getComponent<playercontroller>();
    inventory = player->getComponent<weaponselector>();
    ASSERT_TRUE(body && inventory);
  }
  /// A shipped template placed at `at`.
  GameObject* place(const std::string& templ, const Vec3& at) {
    // `templ` goes into the JSON unescaped, so it must be a plain path without quotes or
    // backslashes. The loader returns a list, and this scene holds one object, hence `at(0)`.
    const std::string json = R"({"objects": [{"name": "Placed", "template": ")" + templ +
                             R"(", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                             std::to_string(at.z) + "]}]}";
    return loadJson(json).at(0);
  }
  // Measured from the eye along the view, not from the player's feet, so a target placed here lies
  // on the line of a strike.
  Vec3 ahead(float metres) const {
    const Transform* eye = player->transform()->find("PitchCamera");
    return eye->position() + eye->forward() * metres;
  }
  // Returns null when no active soldier has health left, so callers must check before using the
  // result.
  Skirmark::HealthScript* liveSoldier() {
    for (auto* s : findObjectsOfType<Skirmark::HealthScript>())
      if (s->gameObject()->activeInHierarchy() && s->health > 0.0f) return s;
    return nullptr;
  }

  GameObject* player = nullptr;
  playercontroller* body = nullptr;
  weaponselector* inventory = nullptr;
};

TEST_F(ExplosivesTest, AThrowSpendsAGrenadeAsItLeavesTheHandAndItGoesOffNearWhereItLands) {
  inventory->grenade = 2;
  const Vec3 start = player->transform()->position();
  InputScript::press("ThrowGrenade");
  frames(2);
  // The press only starts the throw. The count must not drop until the grenade is released, or a
  // throw cut short would cost one.
  EXPECT_EQ(inventory->grenade, 2) << "still in the hand";
  GameObject* thrower = player->transform()->find("PitchCamera")->find("GrenadeThrower")->gameObject();
  EXPECT_TRUE(thrower->activeSelf());
  seconds(1.1f);  // the hand lets go after ejectdelay
  EXPECT_EQ(inventory->grenade, 1);
  GameObject* thrown = find("Grenade(Clone)");
  ASSERT_NE(thrown, nullptr);
  // The Ref turns false once the grenade is destroyed, which a raw pointer cannot show. `thrown`
  // and `flight` may be used only while it is still true.
  Ref<GameObject> grenadeRef(thrown);
  Rigidbody* flight = thrown->getComponent<Rigidbody>();
  EXPECT_GT(glm::length(flight->velocity()), 3.0f) << "it was thrown, not dropped";
  // Where it first comes down, and where it lies when the fuse ends.
  std::optional<Vec3> touchdown;
  Vec3 last = thrown->transform()->position();
  for (int i = 0; i < 200 && grenadeRef; ++i) {
    // Read before the frame runs, because the landing shows only as a change of speed across one
    // frame.
    const float fallingBefore = flight->velocity().y;
    frames(1);
    // The fuse may end inside the frame just run. `flight` would then point at a destroyed body,
    // so the loop leaves before touching it.
    if (!grenadeRef) break;
    last = grenadeRef->transform()->position();
    // Gravity only makes the fall faster, so a sudden loss of falling speed means contact. Going
    // from -6 to -4 in one frame counts as touchdown, from -6 to -6.2 does not. Only the first
    // contact is kept.
    if (!touchdown && fallingBefore < -1.0f && flight->velocity().y > fallingBefore + 1.0f) touchdown = last;
  }
  ASSERT_TRUE(touchdown) << "it came down before the fuse ran out";
  // Both distances drop the height, so a slope or the height of the hand does not count as
  // distance thrown.
  EXPECT_GT(glm::distance(Vec3(touchdown->x, 0, touchdown->z), Vec3(start.x, 0, start.z)), 3.0f);
  EXPECT_LT(glm::distance(Vec3(last.x, 0, last.z), Vec3(touchdown->x, 0, touchdown->z)), 2.5f)
      << "it settles near its first touchdown instead of rolling on";
  seconds(0.5f);
  EXPECT_FALSE(grenadeRef);
  EXPECT_NE(find("Explosion(Clone)"), nullptr);

  // With none left, no throw starts and nothing flies, even when the hand is told to throw.
  inventory->grenade = 0;
  // The thrower from the first throw must be hidden again by now, otherwise `shown` would become
  // true without a new throw.
  seconds(1.5f);
  InputScript::press("ThrowGrenade");
  bool shown = false;
  // Looks at every frame, since a thrower shown briefly and hidden again would escape a single
  // check at the end.
  for (int i = 0; i < 90; ++i) {
    frames(1);
    shown |= thrower->activeSelf();
  }
  EXPECT_FALSE(shown) << "the rifle starts no throw without a grenade";
  // Goes around the rifle's own check by showing the hand and sending it the message directly, so
  // the hand must refuse an empty count by itself.
  thrower->setActive(true);
  thrower->broadcastMessage("throwstuff");
  seconds(1.5f);
  thrower->setActive(false);
  EXPECT_EQ(inventory->grenade, 0);
  EXPECT_EQ(find("Grenade(Clone)"), nullptr);
}

TEST_F(ExplosivesTest, AThrowCutShortByAWeaponSwitchKeepsItsGrenade) {
  inventory->grenade = 3;
  InputScript::press("ThrowGrenade");
  // Half a second is before the release: the count drops only later in the throw, as the test
  // above shows.
  seconds(0.5f);  // the arm is back, the grenade still in the hand
  inventory->SwitchWeapon(kFistsSlot);
  // Runs to two seconds after the press, well past the moment an uninterrupted throw would have
  // let go.
  seconds(1.5f);
  EXPECT_EQ(inventory->grenade, 3);
  EXPECT_EQ(find("Grenade(Clone)"), nullptr);
}

TEST_F(ExplosivesTest, AGrenadeBouncesOffTheGroundAndRollsToAStop) {
  const Vec3 above = player->transform()->position() + Vec3(2.0f, 3.0f, 2.0f);
  GameObject* dropped = place("templates/weapons/grenade.json", above);
  // A fuse of 100 seconds outlasts the whole test, so the grenade cannot go off while its bounce
  // is measured.
  dropped->getComponent<grenade>()->waitTime = 100.0f;
  // This local `body` hides the fixture's member of the same name: here it is the grenade's
  // rigidbody, not the player.
  Rigidbody* body = dropped->getComponent<Rigidbody>();
  frames(1);
  body->setVelocity({6.0f, 0.0f, 0.0f});  // a low throw: it comes in fast along the ground
  // `peakAfter` starts far below any real height, so the first position after the bounce replaces
  // it.
  float lowest = above.y, peakAfter = -1e9f;
  std::optional<Vec3> touchdown;
  for (int i = 0; i < 120; ++i) {
    const float before = body->velocity().y;
    frames(1);
    const Vec3 at = dropped->transform()->position();
    // Stricter than a mere slowdown: the grenade must come in faster than 3 and leave moving
    // upwards. From -7 to 2 is a bounce, from -7 to 0 is not.
    const bool bounced = !touchdown && before < -3.0f && body->velocity().y > 0.5f;
    // Runs before `touchdown` is set, so the frame of the bounce still counts towards the lowest
    // point. The peak is taken from later frames only.
    if (!touchdown) lowest = std::min(lowest, at.y);
    if (bounced) touchdown = at;
    else if (touchdown) peakAfter = std::max(peakAfter, at.y);
  }
  ASSERT_TRUE(touchdown) << "it hit the ground";
  // For a drop of 3 metres the rebound must rise between 0.06 and 1.5 metres. Height goes with the
  // square of speed, so half the height means about 0.7 of the speed.
  const float dropHeight = above.y - lowest;
  EXPECT_GT(peakAfter - lowest, 0.02f * dropHeight) << "it bounced back up";
  EXPECT_LT(peakAfter - lowest, 0.5f * dropHeight) << "but keeps only a share of its speed";
  seconds(3.0f);
  const Vec3 rest = dropped->transform()->position();
  EXPECT_LT(glm::length(body->velocity()), 0.2f) << "it lies still";
  EXPECT_LT(glm::distance(Vec3(rest.x, 0, rest.z), Vec3(touchdown->x, 0, touchdown->z)), 2.5f);
}

TEST_F(ExplosivesTest, ABlastHurtsSoldiersAndThePlayerPushesBodiesAndSetsOffABarrel) {
  Skirmark::HealthScript* soldier = liveSoldier();
  ASSERT_NE(soldier, nullptr);
  // The blast sits half a metre above the soldier's origin. The player goes 3 metres to one side,
  // the barrel 4 to the other, and the loose grenade 2 along z and a little higher, so its push
  // must point to +z and up.
  const Vec3 centre = soldier->transform()->position() + Vec3(0.0f, 0.5f, 0.0f);
  player->transform()->setPosition(centre + Vec3(3.0f, -0.5f, 0.0f));
  frames(3);
  Ref<GameObject> barrel(place("templates/explosive_barrel.json", centre + Vec3(-4.0f, 0.0f, 0.0f)));
  GameObject* loose = place("templates/weapons/grenade.json", centre + Vec3(0.0f, 0.5f, 2.0f));
  loose->getComponent<grenade>()->waitTime = 100.0f;
  frames(2);
  // Taken after the setup frames, so damage from before the blast does not count towards the 100.
  const float healthBefore = body->hitpoints;
  Rigidbody* pushed = loose->getComponent<Rigidbody>();
  // Clears the speed gained by falling, so that what is measured afterwards comes from the blast.
  pushed->setVelocity(Vec3(0.0f));

  place("templates/impacts/grenade_explosion.json", centre);
  seconds(0.1f);
  EXPECT_LE(soldier->health, 0.0f) << "150 per hit box in reach kills a rifleman";
  EXPECT_FLOAT_EQ(body->hitpoints, healthBefore - 100.0f);
  const Vec3 v = pushed->velocity();
  EXPECT_GT(v.z, 0.5f) << "pushed away from the centre";
  EXPECT_GT(v.y, 0.0f) << "and lifted";
  EXPECT_FALSE(barrel) << "the barrel went off";
}

TEST_F(ExplosivesTest, APunchSetsOffAGrenadeAndALighterHitLeavesItToItsFuse) {
  inventory->SwitchWeapon(kFistsSlot);
  frames(5);
  EXPECT_EQ(inventory->currentammo, 0);
  struct Case {
    float extraHitpoints;
    bool goesOffAtOnce;
  };
  // With 30 extra hitpoints exactly 30 remain, so one punch takes just what the template starts
  // with. Without the extra, the same punch brings it to 0 and sets it off.
  for (const Case& c : {Case{0.0f, true}, Case{30.0f, false}}) {
    SCOPED_TRACE(c.extraHitpoints);
    // Close enough that the strike's spread cannot miss the small ball.
    GameObject* target = place("templates/weapons/grenade.json", ahead(0.6f));
    auto* g = target->getComponent<grenade>();
    g->waitTime = 100.0f;
    // Kinematic keeps the grenade hanging in front of the eye instead of falling out of reach
    // before the punch.
    target->getComponent<Rigidbody>()->setKinematic(true);
    g->hitpoints += c.extraHitpoints;
    Ref<GameObject> ref(target);
    frames(2);
    InputScript::press("Knife");
    seconds(0.5f);
    EXPECT_EQ(!ref, c.goesOffAtOnce);
    EXPECT_FLOAT_EQ(ref ? ref->getComponent<grenade>()->hitpoints : 0.0f, c.goesOffAtOnce ? 0.0f : 30.0f);
    if (ref) ref->setActive(false);
    seconds(0.6f);
  }
}

TEST_F(ExplosivesTest, TheRiflesSwingStrikesThroughTheFirer) {
  GameObject* swing = player->transform()->find("PitchCamera")->find("MeleeSwing")->gameObject();
  Ref<GameObject> ref(place("templates/explosive_barrel.json", ahead(1.3f)));
  frames(2);
  InputScript::press("Melee");
  frames(2);
  EXPECT_TRUE(swing->activeSelf());
  seconds(0.6f);
  // The barrel must survive the strike, because its hitpoints are read through the Ref next.
  ASSERT_TRUE(ref);
  // The soldiers' stray bullets may take a little more.
  EXPECT_LE(ref->getComponent<explosive>()->hitpoints, 50.0f) << "one strike of 50";
  EXPECT_FALSE(swing->activeSelf()) << "hidden again after the swing";
}

TEST_F(ExplosivesTest, TheKnifeWithAGunOutBringsUpTheFistsForOneStrikeThenTheGun) {
  const int gun = inventory->currentWeapon();
  // If the fists were already out, the switch to them and back could not be seen.
  ASSERT_NE(gun, kFistsSlot);
  Ref<GameObject> ref(place("templates/explosive_barrel.json", ahead(1.3f)));
  frames(2);
  InputScript::press("Knife");
  frames(2);
  EXPECT_EQ(inventory->currentWeapon(), kFistsSlot) << "the fists are up";
  EXPECT_TRUE(inventory->Weapons.at(kFistsSlot)->gameObject()->activeInHierarchy());
  seconds(1.0f);
  ASSERT_TRUE(ref);
  EXPECT_LE(ref->getComponent<explosive>()->hitpoints, 50.0f) << "one strike of 50";
  EXPECT_EQ(inventory->currentWeapon(), gun) << "and the gun is back";
  EXPECT_FALSE(inventory->Weapons.at(kFistsSlot)->gameObject()->activeInHierarchy());

  // A switch made during the strike (a pickup, a death) is kept.
  InputScript::press("Knife");
  frames(2);
  inventory->SwitchWeapon(2);
  seconds(1.0f);
  EXPECT_EQ(inventory->currentWeapon(), 2);
}

}  // namespace
}  // namespace player::test
