// The player, HUD, pickups and soldiers as they ship: NukeArea level 1 loaded from its scene.
#include <gtest/gtest.h>

#include <string>

#include "Skirmark/BulletScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/HitBox.h"
#include "effects/ImpactDecal.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/PauseSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/input/InputScript.h"
#include "player/Ladder.h"
#include "player/PlayerUi.h"
#include "player/TriggerWeapon.h"
#include "player/camerarotate.h"
#include "player/machinegun.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/raycastfire.h"
#include "player/weaponselector.h"
#include "support/ShippedContentFixture.h"

namespace player::test {
namespace {

using namespace engine;

// Loads the level afresh for each test and keeps plain pointers to the player's parts. They stay
// good only while that player is alive, so the tests keep its hit points up. The weapons share the
// one `firer`, whose numbers change with the weapon in hand.
class ShippedPlayerTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(loadLevel("Campaign", "NukeArea", 1));
    frames(12);  // past the inventory's first 0.1 s: the chosen weapon is out
    player = find("PlayerController");
    ASSERT_NE(player, nullptr);
    body = player->getComponent<playercontroller>();
    inventory = player->getComponent<weaponselector>();
    hud = InGameProperties::Instance();
    firer = player->getComponentInChildren<raycastfire>();
    ASSERT_TRUE(body && inventory && hud && firer);
  }
  /// Puts the player down at `at` (on the ground) for the capsule's next move.
  void teleport(const Vec3& at) {
    // Sets the position directly, without walking there. The three frames let the capsule and the
    // triggers at the new place react before the test goes on.
    player->transform()->setPosition(at);
    frames(3);
  }
  /// A pickup with `tag` cloned within a couple of metres of `at` (the map's own lie elsewhere).
  static GameObject* dropNear(const std::string& tag, const Vec3& at) {
    // Takes the first clone within 2.5 units, or null when there is none. The name check leaves
    // out tagged objects that weren't made by cloning.
    for (GameObject* go : findGameObjectsWithTag(tag))
      if (go->name().ends_with("(Clone)") && glm::distance(go->transform()->position(), at) < 2.5f) return go;
    return nullptr;
  }
  std::vector<Skirmark::HealthScript*> soldiers() { return findObjectsOfType<Skirmark::HealthScript>(); }
  // Looked up on each call and not kept in the fixture, because switching weapons changes which
  // gun is found.
  machinegun* activeGun() { return player->getComponentInChildren<machinegun>(); }
  static Color colourOf(const UiImageRef& part) { return part->getComponent<Image>()->color; }

  GameObject* player = nullptr;
  playercontroller* body = nullptr;
  weaponselector* inventory = nullptr;
  InGameProperties* hud = nullptr;
  raycastfire* firer = nullptr;
};

TEST_F(ShippedPlayerTest, DeadSoldiersLeaveTheirDropsAndWalkingOverThemCollectsThem) {
  struct Drop {
    const char* tag;
    // A pointer to the member flag lets one loop pick out the soldiers for all three kinds of
    // drop.
    bool Skirmark::HealthScript::*flag;
  } kinds[] = {{"Health", &Skirmark::HealthScript::isHealth},
               {"Gernade", &Skirmark::HealthScript::isGrenade},
               {"PickUpWeapon", &Skirmark::HealthScript::isWeapons}};
  for (const Drop& kind : kinds) {
    SCOPED_TRACE(kind.tag);
    Skirmark::HealthScript* soldier = nullptr;
    // Keeps the last enabled soldier with the wanted flag. If there is none the pointer stays null
    // and the assertion below stops the test.
    for (auto* s : soldiers())
      if (s->*kind.flag && s->enabled()) soldier = s;
    ASSERT_NE(soldier, nullptr) << "level 1 has a soldier with this drop";
    soldier->Damage(100000.0f);
    frames(1);
    GameObject* drop = dropNear(kind.tag, soldier->transform()->position());
    ASSERT_NE(drop, nullptr) << "the soldier left nothing";
    // Collecting destroys the drop, so the raw pointer can't be asked about it afterwards.
    const Ref<GameObject> dropRef(drop);
    EXPECT_LT(glm::distance(drop->transform()->position(), soldier->transform()->position()), 2.0f);

    // Well under the maximum of 1000, so a kit's full 25 shows as 525 and isn't cut short by the
    // cap.
    body->hitpoints = 500.0f;
    const int grenades = inventory->grenade;
    const Vec3 spot = drop->transform()->position();
    // The height comes from the soldier, who stood on the ground, since the drop itself may lie at
    // another height.
    teleport({spot.x, soldier->transform()->position().y, spot.z});
    if (std::string(kind.tag) == "Health") {
      EXPECT_FALSE(dropRef);
      EXPECT_FLOAT_EQ(body->hitpoints, 525.0f);
    } else if (std::string(kind.tag) == "Gernade") {
      EXPECT_FALSE(dropRef);
      EXPECT_EQ(inventory->grenade, grenades + 1);
    } else {
      // A weapon is offered with the pick-up button and taken when it is pressed.
      auto* offer = drop->getComponent<TriggerWeapon>();
      ASSERT_NE(offer, nullptr);
      // Read before the click, because taking the weapon destroys the object that holds the
      // number.
      const int offered = offer->weaponNumber;
      ASSERT_TRUE(body->pickupHand && body->pickupHand->activeSelf());
      auto* pickUp = body->pickupHand->getComponent<Button>();
      ASSERT_NE(pickUp, nullptr);
      EXPECT_TRUE(pickUp->click());
      frames(1);
      EXPECT_EQ(inventory->currentWeapon(), offered);
      EXPECT_FALSE(dropRef);
    }
  }
  // On a keyboard the pick-up button has a key.
  GameObject* spot = create("Spot");
  // Four units from the player, so the weapon isn't within reach yet and the offer appears only
  // after the teleport below.
  spot->transform()->setPosition(player->transform()->position() + Vec3(4.0f, 0.0f, 0.0f));
  inventory->DropWeapon(spot->transform());
  frames(1);
  GameObject* rifle = dropNear("PickUpWeapon", spot->transform()->position());
  ASSERT_NE(rifle, nullptr);
  const int slot = rifle->getComponent<TriggerWeapon>()->weaponNumber;
  // Back to the first weapon, so that ending on `slot` shows that the key made the switch.
  inventory->SwitchWeapon(0);
  teleport({rifle->transform()->position().x, player->transform()->position().y, rifle->transform()->position().z});
  ASSERT_TRUE(body->pickupHand->activeSelf());
  InputScript::press("PickUp");
  frames(2);
  EXPECT_EQ(inventory->currentWeapon(), slot);
}

TEST_F(ShippedPlayerTest, TheLadderTakesThePlayerUpToTheCatwalk) {
  Ladder* ladder = findObjectOfType<Ladder>();
  ASSERT_NE(ladder, nullptr);
  const Vec3 foot = ladder->ladderBottom->position();
  const Vec3 out = ladder->transform()->forward();
  teleport(foot + out * 0.6f);
  // The ladder's forward points out toward the climber, so facing the rungs means turning half a
  // circle from it. A ladder at 90 degrees needs the player at 270.
  player->getComponent<playerrotate>()->rotationX = ladder->transform()->eulerAngles().y + 180.0f;
  // A climb starts off the ground: jump at the ladder (jumps are spaced), then push up it.
  seconds(1.5f);
  InputScript::setAxis("Vertical", 1.0f);
  InputScript::hold("Jump");
  frames(2);
  InputScript::release("Jump");
  auto* capsule = player->getComponent<CharacterController>();
  bool onTop = false;
  // Gives the climb at most 360 frames, six seconds at 60 a second, and ends early once the player
  // is up.
  for (int frame = 0; frame < 6 * 60 && !onTop; ++frame) {
    frames(1);
    // Both halves are needed. Height alone would be met while still on the rungs, and being
    // grounded alone would be met at the foot.
    onTop = capsule->isGrounded() && player->transform()->position().y > 3.0f;
  }
  // The push ends here so that the player doesn't walk on across the catwalk. Half a second later
  // it must still be above 3, which a brief touch of the edge on the way down would fail.
  InputScript::setAxis("Vertical", 0.0f);
  // Up and over the top onto the catwalk, standing there.
  EXPECT_TRUE(onTop) << "at " << player->transform()->position().y;
  frames(30);
  EXPECT_GT(player->transform()->position().y, 3.0f);
}

TEST_F(ShippedPlayerTest, TheDamageArrowTurnsTowardTheShooter) {
  GameObject* shooter = create("Shooter");
  const Vec3 me = player->transform()->position();
  const Vec3 right = player->transform()->right();
  for (float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    shooter->transform()->setPosition(me + right * (8.0f * side));
    // `dir` is static and has to name the shooter before the hit, since Damage is told only the
    // amount and not where it came from.
    Skirmark::BulletScript::dir = shooter->transform();  // as a soldier's bullet names its shooter
    body->Damage(1.0f);
    frames(2);
    ASSERT_TRUE(hud->indicator->gameObject()->activeSelf());
    EXPECT_NEAR(hud->angle, 90.0f * side, 2.0f);
    // The arrow turns the opposite way to the angle: a shooter on the right gives +90, and the
    // arrow has to turn by -90 about z, which is clockwise on the screen. On the left both signs
    // flip.
    EXPECT_NEAR(math::angle(hud->indicator->localRotation(), math::euler(0.0f, 0.0f, -90.0f * side)), 0.0f, 2.0f);
  }
}

TEST_F(ShippedPlayerTest, APainFlashShowsAndFades) {
  GameObject* flash = body->painflashtexture.get();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->activeSelf());
  body->Damage(50.0f);  // a twentieth of the health: the full tint
  frames(2);
  ASSERT_TRUE(flash->activeSelf());
  const float first = PlayerUi::alpha(flash, 0.0f);
  EXPECT_GT(first, 0.25f);
  // Halfway through the fade the flash must be weaker but still there. The 0.3 s that follow bring
  // the total to 0.55 s, past the end of the half second.
  seconds(0.25f);
  EXPECT_TRUE(flash->activeSelf());
  EXPECT_LT(PlayerUi::alpha(flash, 1.0f), first);
  EXPECT_GT(PlayerUi::alpha(flash, 0.0f), 0.0f);
  seconds(0.3f);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(ShippedPlayerTest, ASoldiersBulletHurtsThePlayerButLeavesNoMarkOnIt) {
  const Vec3 eye = camerarotate::Instance()->transform()->position();
  // Counted before the shot because the level may already hold marks, and only new ones matter
  // here.
  const size_t marksBefore = findObjectsOfType<ImpactDecal>().size();
  const float before = body->hitpoints;
  // From three metres to the side, at chest height, straight at the player.
  const Vec3 side = player->transform()->right();
  const Vec3 from = player->transform()->position() + side * 3.0f + Vec3(0, 1.2f, 0);
  // The bullet starts 3 units to the player's right and 1.2 up. It looks along -side, so its
  // flight leads straight back into the player.
  instantiate(engine().assets().templateRoot("templates/soldiers/bullet.json"), from, math::lookRotation(-side))
      ->setActive(true);
  frames(5);
  EXPECT_LT(body->hitpoints, before);
  for (ImpactDecal* mark : findObjectsOfType<ImpactDecal>())
    EXPECT_GT(glm::distance(mark->transform()->position(), eye), 1.5f) << "a mark hangs in front of the camera";
  // The loop above looks for marks near the camera. The unchanged count also rules out one left
  // anywhere else.
  EXPECT_EQ(findObjectsOfType<ImpactDecal>().size(), marksBefore);
}

TEST_F(ShippedPlayerTest, TheCrosshairTurnsOverASoldierAndTheMarkerShowsOnAHit) {
  ASSERT_NE(activeGun(), nullptr);
  Skirmark::HitBox* limb = nullptr;
  // The first box found serves as a fallback until one named for the spine replaces it. With
  // several soldiers the last spine wins.
  for (auto* box : findObjectsOfType<Skirmark::HitBox>())
    if (box->gameObject()->name() == "mixamorig:Spine" || !limb) limb = box;
  ASSERT_NE(limb, nullptr);
  // Turns the firer itself and leaves the player's view alone, so the crosshair has to go by where
  // the shots would go.
  auto aimAt = [&](const Vec3& point) {
    firer->transform()->setRotation(math::lookRotation(point - firer->transform()->position(), math::kUp));
  };
  // The collider's centre is in the limb's own space, so it is carried into the world each time it
  // is asked for.
  auto limbCentre = [&] { return limb->transform()->transformPoint(limb->getComponent<Collider>()->center); };
  // Close to the soldier, with the level frozen so that it stays where it is aimed at.
  const Vec3 soldierAt = limb->myScript->transform()->position();
  Vec3 away = player->transform()->position() - soldierAt;
  // Flattened before normalizing, so that the 5 units are measured along the ground and the player
  // keeps its own height.
  away.y = 0.0f;
  teleport(Vec3(soldierAt.x, player->transform()->position().y, soldierAt.z) + glm::normalize(away) * 5.0f);
  // The frames below still run with time stopped, so the crosshair's colour has to update without
  // any level time passing.
  Time::setTimeScale(0.0f);
  frames(1);
  EXPECT_EQ(colourOf(hud->crossHair[0]), hud->normelColor);
  aimAt(limbCentre());
  frames(1);
  // The aim is set again before each frame and before the shot, so that a turn the firer takes
  // during a frame doesn't spoil it.
  aimAt(limbCentre());
  frames(1);
  EXPECT_EQ(colourOf(hud->crossHair[0]), hud->enemyPointColor);
  // Aiming at a soldier colours the crosshair but mustn't show the marker, which is kept for a
  // hit.
  EXPECT_FALSE(hud->hitMarker->activeSelf());

  aimAt(limbCentre());
  // With no spread the shot goes exactly where the firer points, so the hit doesn't hang on
  // chance.
  firer->inaccuracy = 0.0f;
  firer->fire();
  EXPECT_TRUE(hud->hitMarker->activeSelf());
  // Time has to run again for the half second in which the marker must disappear.
  Time::setTimeScale(1.0f);
  seconds(0.5f);
  EXPECT_FALSE(hud->hitMarker->activeSelf());

  Time::setTimeScale(0.0f);
  // From 5 units away, a point 30 higher is a climb of about 80 degrees, well clear of the
  // soldier.
  aimAt(limbCentre() + Vec3(0.0f, 30.0f, 0.0f));
  frames(1);
  EXPECT_EQ(colourOf(hud->crossHair[0]), hud->normelColor);
}

TEST_F(ShippedPlayerTest, SwitchingBackBringsBackTheFirstWeaponsNumbers) {
  ASSERT_EQ(inventory->currentWeapon(), 0);
  machinegun* carbine = activeGun();
  ASSERT_NE(carbine, nullptr);
  inventory->SwitchWeapon(5);
  frames(1);
  machinegun* shotgun = activeGun();
  ASSERT_NE(shotgun, carbine);
  // Each switch has to load the shared firer with the new gun's numbers. If the shotgun's values
  // stayed behind after switching back, the comparisons with the carbine below would fail.
  EXPECT_EQ(firer->projectilecount, shotgun->projectilecount);
  EXPECT_GT(shotgun->projectilecount, 1);
  inventory->SwitchWeapon(0);
  frames(1);
  EXPECT_EQ(activeGun(), carbine);
  EXPECT_EQ(firer->projectilecount, carbine->projectilecount);
  EXPECT_FLOAT_EQ(firer->damage, carbine->damage);
  EXPECT_FLOAT_EQ(firer->range, carbine->range);
  EXPECT_FLOAT_EQ(firer->force, carbine->force);
}

TEST_F(ShippedPlayerTest, ThePausePanelReachesTheSettingsAndResetMovesTheSliders) {
  // Searches inactive children too, but presses only a button that is active and enabled. It
  // returns false when there is none, so a page that failed to open shows up as a failed click.
  auto click = [](GameObject* root, const std::string& name) {
    for (auto* b : root->getComponentsInChildren<Button>(true))
      if (b->gameObject()->name() == name && b->isActiveAndEnabled()) return b->click();
    return false;
  };
  GameObject* canvas = find("LevelCanvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_TRUE(click(canvas, "PauseButton"));
  frames(1);
  ASSERT_TRUE(click(canvas, "Settings"));
  frames(1);
  auto* look = player->getComponent<playerrotate>();
  Slider* speed = body->MovementSpeedBar->getComponent<Slider>();
  Slider* sensitivity = look->SensitivityBar->getComponent<Slider>();
  ASSERT_TRUE(speed && sensitivity);
  EXPECT_TRUE(speed->isActiveAndEnabled());
  EXPECT_TRUE(sensitivity->isActiveAndEnabled());
  // Either icon will do, since this step is about the settings page being visible and not about
  // whether the sound is on.
  EXPECT_TRUE(hud->soundOn->activeInHierarchy() || hud->soundOff->activeInHierarchy());

  speed->setValue(8.0f);
  sensitivity->setValue(7.0f);
  // Moving the slider must already have stored the value, without a separate apply step. Otherwise
  // the reset would have nothing to undo and the checks below would prove little.
  ASSERT_FLOAT_EQ(Prefs::getFloat("PlayerMove_Speed"), 8.0f);
  ASSERT_TRUE(click(find("InGameHUD"), "SettingReset"));
  EXPECT_FLOAT_EQ(speed->value, 5.0f);
  EXPECT_FLOAT_EQ(sensitivity->value, 2.0f);
  // The labels show ten percent for each unit: a speed of 5 reads 50% and a sensitivity of 2 reads
  // 20%.
  EXPECT_EQ(body->MoveSpeedValue->getComponent<Text>()->text, "50%");
  EXPECT_EQ(look->SensPercenetage->getComponent<Text>()->text, "20%");
  // A reset has to reach four places: the sliders, their labels, the running components and the
  // stored preferences.
  EXPECT_FLOAT_EQ(body->speed, 5.0f);
  EXPECT_FLOAT_EQ(look->normalSens, 2.0f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("PlayerMove_Speed"), 5.0f);
  EXPECT_FLOAT_EQ(Prefs::getFloat("TouchSens"), 2.0f);

  ASSERT_TRUE(click(canvas, "Back"));
  frames(1);
  EXPECT_FALSE(speed->isActiveAndEnabled());
  EXPECT_TRUE(click(canvas, "Resume"));

  // Resumed straight from the settings page (the back key): nothing of it stays.
  ASSERT_TRUE(click(canvas, "PauseButton"));
  ASSERT_TRUE(click(canvas, "Settings"));
  // Called straight on the manager while the settings page is open, which skips the page's Back
  // button and whatever closing it does.
  GameManager::Instance()->Resume();
  frames(1);
  EXPECT_FALSE(speed->isActiveAndEnabled());
  EXPECT_FALSE(find("LevelCanvas/SettingsPage"));
  EXPECT_FALSE(GameManager::Instance()->reference[GameManager::PausePanel]->activeSelf());
}

TEST_F(ShippedPlayerTest, EnemiesCountsDownAndTheDefeatPanelSpeaksOfSoldiers) {
  GameManager* run = GameManager::Instance();
  ASSERT_NE(run, nullptr);
  const auto textOf = [](const UiTextRef& t) { return t->getComponent<Text>()->text; };
  // The level's own count is used rather than a fixed number, so the test holds whatever number of
  // soldiers the level has.
  const size_t standing = soldiers().size();
  ASSERT_EQ(textOf(run->totalKill), std::to_string(standing));
  soldiers().front()->Damage(100000.0f);
  frames(1);
  EXPECT_EQ(textOf(run->totalKill), std::to_string(standing - 1));

  run->GameFail();
  // The defeat panel isn't expected at once, so this leaves time for what GameFail plays first.
  seconds(2.5f);
  GameObject* defeat = run->reference[GameManager::DefeatPanel];
  ASSERT_TRUE(defeat->activeSelf());
  bool zombieWords = false, soldierWords = false;
  for (Text* t : defeat->getComponentsInChildren<Text>()) {
    // The results are gathered over all the texts. One mention of ZOMBIE anywhere is enough to
    // fail, while a single exact "ENEMIES LEFT" is enough to pass.
    zombieWords |= t->text.find("ZOMBIE") != std::string::npos;
    soldierWords |= t->text == "ENEMIES LEFT";
  }
  EXPECT_FALSE(zombieWords);
  EXPECT_TRUE(soldierWords);
  // The soldier killed above is left out here as well, so the panel has to agree with the running
  // counter.
  EXPECT_EQ(textOf(run->enemiesLeft), std::to_string(standing - 1));
}

TEST_F(ShippedPlayerTest, AFreshInstallPlaysSoundAndMusic) {
  // The fallback of -1 tells a missing key from a stored 0 or 1, so this passes only if the game
  // has written the setting itself.
  EXPECT_EQ(Prefs::getInt("sfxvolume", -1), 1);
  EXPECT_EQ(Prefs::getInt("musicvolume", -1), 1);
  EXPECT_TRUE(hud->soundOn->activeSelf());
  EXPECT_TRUE(hud->musicOn->activeSelf());
}

}  // namespace
}  // namespace player::test
