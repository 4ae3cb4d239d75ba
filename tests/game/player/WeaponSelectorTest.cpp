/*
 * Drives a player's weapon slots through simulated frames and checks which slot is active, where
 * drops land, how a pickup hands over its weapon and when the ammo text is rewritten. Most cases
 * build a rig, let time pass so that start-up and its delay can run, then act and read back slot
 * flags, message counts and log lines. Recorder components parented under the slots turn the
 * readying message into a number. Preferences and public fields are filled in before the objects
 * that use them start, since the first selection depends on them.
 */
#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "player/TriggerWeapon.h"
#include "support/EngineFixture.h"
#include "support/PlayerRig.h"

namespace player::test {
namespace {

using engine::test::LogCapture;

/// Counts the "doNormal" a weapon receives when its slot becomes active.
class ReadyRecorder : public Component {
 public:
  int readied = 0;
  void doNormal() { ++readied; }
  // Binds the message name to the method, so that a send by name reaches the counter.
  static void reflect(TypeBuilder<ReadyRecorder>& t) { t.message("doNormal", &ReadyRecorder::doNormal); }
};

class WeaponSelectorTest : public engine::test::EngineFixture {
 protected:
  // Lists indices in ascending order, so comparing with a one-element vector proves both that this
  // slot is on and that the others are off. It reads each slot's own flag, not that of its
  // parents.
  std::vector<int> activeSlots(const PlayerRig& rig) const {
    std::vector<int> active;
    for (int i = 0; i < kSlots; ++i)
      if (rig.slots[i]->activeSelf()) active.push_back(i);
    return active;
  }
  /// A player whose slots each hold a weapon object that records its readying.
  PlayerRig armedPlayer(std::vector<ReadyRecorder*>& weapons) {
    // Recorders are appended in slot order, so weapons[i] belongs to rig.slots[i] as long as the
    // vector comes in empty.
    return buildPlayer(world(), Vec3(0.0f), [&](PlayerRig& r) {
      for (GameObject* slot : r.slots) {
        GameObject* gun = world().createDetached("Gun");
        gun->transform()->setParent(slot->transform(), false);
        weapons.push_back(gun->addComponent<ReadyRecorder>());
      }
    });
  }
};

TEST_F(WeaponSelectorTest, TheStoredWeaponShowsAfterATenthOfASecondAndSniperModeShowsSlotSeven) {
  struct Case {
    const char* mode;
    int stored;
    bool bought;
    int shown;
  };
  // A stored weapon that is not owned (a damaged store) falls back to weapon 0.
  for (const Case& c : {Case{"Campaign", 3, true, 3}, Case{"Campaign", 3, false, 0}, Case{"Sniper", 2, true, 7},
                        Case{"Zombie", 0, false, 0}, Case{"Campaign", 42, true, 0}, Case{"Campaign", -4, true, 0}}) {
    EngineFixture::SetUp();  // a fresh engine per case
    Prefs::setString("Mode", c.mode);
    Prefs::setInt("Weapon", c.stored);
    // The ownership flag is written for 42 and -4 too. Those cases therefore fall back to slot 0
    // because of their range, while the unowned 3 falls back for want of the flag.
    if (c.bought) Prefs::setInt("WeaponIsUnlock" + std::to_string(c.stored), 10);
    std::vector<ReadyRecorder*> weapons;
    PlayerRig rig = armedPlayer(weapons);
    // Two frames are shorter than the start-up delay, so no slot may be active yet; the 0.2 s
    // below carries the clock past it.
    frames(2);
    EXPECT_TRUE(activeSlots(rig).empty()) << c.mode << " " << c.stored;
    seconds(0.2f);
    EXPECT_EQ(activeSlots(rig), std::vector<int>{c.shown}) << c.mode << " " << c.stored;
    // Exactly one: the weapon is readied when it is shown, not again on each frame that follows.
    EXPECT_EQ(weapons[c.shown]->readied, 1);
    EXPECT_EQ(rig.weapons->grenade, 10);
    EXPECT_EQ(rig.weapons->HaveWeapons, std::vector<bool>(kSlots, true));
  }
}

TEST_F(WeaponSelectorTest, SwitchWeaponShowsOnlyTheNewSlotAndReadiesIt) {
  std::vector<ReadyRecorder*> weapons;
  PlayerRig rig = armedPlayer(weapons);
  // Lets the delayed first selection finish, so that it cannot land after the switch below and
  // undo it.
  seconds(0.3f);
  rig.weapons->SwitchWeapon(5);
  EXPECT_EQ(activeSlots(rig), std::vector<int>{5});
  EXPECT_EQ(weapons[5]->readied, 1);
  EXPECT_EQ(rig.weapons->currentWeapon(), 5);
  // And back: the first slot is readied again.
  const int firstReadied = weapons[0]->readied;
  // The check is relative to a count taken just before, because start-up may already have readied
  // slot 0.
  rig.weapons->SwitchWeapon(0);
  EXPECT_EQ(activeSlots(rig), std::vector<int>{0});
  EXPECT_EQ(weapons[0]->readied, firstReadied + 1);
  EXPECT_EQ(rig.weapons->currentWeapon(), 0);
  // Slot 5 is made active first, so that a bad number falling back to slot 0 would show as a
  // change.
  rig.weapons->SwitchWeapon(5);

  // Broken slot numbers from content or the store change nothing.
  LogCapture log(engine());
  // Covers just below the range, the first index past its end and one far outside. Each call logs
  // one warning, hence three.
  for (int bad : {-1, kSlots, 1000}) rig.weapons->SwitchWeapon(bad);
  EXPECT_EQ(activeSlots(rig), std::vector<int>{5});
  EXPECT_EQ(rig.weapons->currentWeapon(), 5);
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);
}

TEST_F(WeaponSelectorTest, DropsLandAtTheirOffsetsWithoutRotation) {
  GameObject* health = createDetached("HealthPickup");
  GameObject* nades = createDetached("GrenadePickup");
  GameObject* rifle = createDetached("RiflePickup");
  GameObject* pistol = createDetached("PistolPickup");
  // The templates are turned 45 degrees and the soldier 90, so a drop that took its rotation from
  // either one would fail the identity check.
  for (GameObject* t : {health, nades, rifle, pistol}) t->transform()->setRotation(math::euler(0.0f, 45.0f, 0.0f));
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f), [&](PlayerRig& r) {
    r.weapons->pickupHealth = health;
    r.weapons->pickupGrenade = nades;
  });
  GameObject* soldier = create("Soldier");
  soldier->transform()->setPosition(Vec3(4.0f, 1.0f, -2.0f));
  soldier->transform()->setRotation(math::euler(0.0f, 90.0f, 0.0f));

  // The offset is applied in world axes: (4, 1, -2) plus (0, 0.9, 1) gives (4, 1.9, -1). Were it
  // turned with the soldier, the 1 would move from z to x.
  auto expectDrop = [&](const std::string& name, const Vec3& at) {
    GameObject* drop = world().find(name + "(Clone)");
    ASSERT_NE(drop, nullptr) << name;
    EXPECT_NEAR(glm::distance(drop->transform()->position(), at), 0.0f, 1e-5f) << name;
    EXPECT_NEAR(math::angle(drop->transform()->rotation(), Quat(1, 0, 0, 0)), 0.0f, 1e-3f) << name;
  };
  rig.weapons->DropHealth(soldier->transform());
  expectDrop("HealthPickup", Vec3(4.0f, 1.9f, -1.0f));
  rig.weapons->DropGrenades(soldier->transform());
  expectDrop("GrenadePickup", Vec3(4.0f, 1.9f, -1.0f));

  // No weapon pickups to drop: nothing, and one line in the log.
  LogCapture log(engine());
  rig.weapons->DropWeapon(soldier->transform());
  EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);

  rig.weapons->AI_WeaponDrop = {rifle, pistol};
  // The pickup is drawn at random. If both are equally likely, twenty draws miss one of them about
  // twice in a million runs.
  for (int i = 0; i < 20; ++i) rig.weapons->DropWeapon(soldier->transform());
  int rifles = 0, pistols = 0;
  // Walks root objects only, so a drop parented to the soldier would be missed and the total would
  // fall short of 20.
  for (GameObject* root : world().roots()) {
    if (root->name() != "RiflePickup(Clone)" && root->name() != "PistolPickup(Clone)") continue;
    (root->name()[0] == 'R' ? rifles : pistols) += 1;
    EXPECT_NEAR(glm::distance(root->transform()->position(), Vec3(4.0f, 1.8f, -1.0f)), 0.0f, 1e-5f);
  }
  EXPECT_EQ(rifles + pistols, 20);
  EXPECT_GT(rifles, 0);
  EXPECT_GT(pistols, 0);
}

TEST_F(WeaponSelectorTest, StandingInAWeaponPickupOffersItAndTheButtonEquipsIt) {
  floor(world());
  GameObject* hand = create("PickupHand");
  // Starts hidden, so that the button can only be showing because a pickup offered its weapon.
  hand->setActive(false);
  std::vector<ReadyRecorder*> weapons;
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f, 0.05f, 0.0f), [&](PlayerRig& r) {
    r.body->pickupHand = hand;
    for (GameObject* slot : r.slots) {
      GameObject* gun = world().createDetached("Gun");
      gun->transform()->setParent(slot->transform(), false);
      weapons.push_back(gun->addComponent<ReadyRecorder>());
    }
  });
  seconds(0.3f);

  GameObject* pickup = box(world(), "Pickup", Vec3(0.0f, 0.5f, 3.0f), Vec3(1.5f, 1.0f, 1.5f), "PickUpWeapon", true);
  auto* offer = pickup->addComponent<TriggerWeapon>();
  offer->weaponNumber = 4;
  // Long enough to outlast the frames below, so the pickup's disappearance at the end comes from
  // being taken and not from expiry.
  offer->DestoryTime = 20.0f;
  Ref<GameObject> pickupRef(pickup);
  frames(5);
  EXPECT_FALSE(hand->activeSelf());

  // Moves the player from z = 0 to the box's centre at z = 3; the later move to z = 8 leaves the
  // box on the far side.
  rig.root->transform()->setPosition(Vec3(0.0f, 0.05f, 3.0f));
  frames(5);
  ASSERT_TRUE(hand->activeSelf());

  // Walking away takes the button away; coming back offers it again.
  rig.root->transform()->setPosition(Vec3(0.0f, 0.05f, 8.0f));
  frames(5);
  EXPECT_FALSE(hand->activeSelf());
  rig.root->transform()->setPosition(Vec3(0.0f, 0.05f, 3.0f));
  frames(5);
  ASSERT_TRUE(hand->activeSelf());

  rig.body->weaponPickUp();
  frames(1);
  EXPECT_EQ(activeSlots(rig), std::vector<int>{4});
  EXPECT_EQ(weapons[4]->readied, 1);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(pickupRef);
}

TEST_F(WeaponSelectorTest, AWeaponPickupSpinsAFixedStepPerFrameAndExpires) {
  GameObject* player = create("PlayerController");
  player->addComponent<weaponselector>();
  // Created detached so that its fields are set before it joins the world and starts.
  GameObject* pickup = createDetached("Pickup");
  auto* offer = pickup->addComponent<TriggerWeapon>();
  offer->WeaponRotate = Vec3(0, 1, 0);
  offer->RotationSpeed = 3.0f;
  offer->DestoryTime = 1.0f;
  world().attach(pickup);
  Ref<GameObject> alive(pickup);
  frames(10);
  // Ten frames of 3 degrees make 30: the step is per frame and is not scaled by frame time.
  EXPECT_NEAR(pickup->transform()->eulerAngles().y, 30.0f, 1e-3f);
  // The test never assigns the player; the pickup has to find it by itself.
  EXPECT_EQ(offer->player.get(), player);
  seconds(1.0f);
  EXPECT_FALSE(alive);
}

TEST_F(WeaponSelectorTest, TheAmmoCountIsRewrittenOnlyWhenItChanges) {
  GameObject* ammo = create("AmmoText");
  auto* label = ammo->addComponent<Text>();
  PlayerRig rig = buildPlayer(world(), Vec3(0.0f), [&](PlayerRig& r) { r.weapons->currentAmmo = ammo; });
  frames(1);
  EXPECT_EQ(label->text, "10");  // nothing shown yet, so the first frame writes
  struct Step {
    int rounds;
    const char* shown;  // "untouched": no rewrite since the text was marked
  };
  // The selector has already shown 10, so the first step must leave the marker alone. 9 is written
  // once, its repeat is not, and 30 is written again.
  for (const Step& s : {Step{10, "untouched"}, Step{9, "9"}, Step{9, "untouched"}, Step{30, "30"}}) {
    label->text = "untouched";
    rig.weapons->currentammo = s.rounds;
    frames(3);
    EXPECT_EQ(label->text, s.shown) << s.rounds << " rounds";
  }
}

}  // namespace
}  // namespace player::test
