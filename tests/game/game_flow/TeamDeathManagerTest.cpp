/*
 * Plays team matches in the shipped level scenes and checks spawning, damage between the sides,
 * respawns, scoring, pausing and the end panels. A test normally calls startMatch(), which writes
 * the stored selection, loads the scene and keeps pointers to the match and the player. It then
 * deals damage, empties the player's hitpoints or writes the static death counters, lets game or
 * real time pass, and reads labels, panels, stored cash and logged events. New arrivals cannot be
 * hurt, so pastProtection() has to come before any hit that is meant to count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Skirmark/BulletScript.h"
#include "Skirmark/GunScript.h"
#include "Skirmark/HealthScript.h"
#include "Skirmark/HitBox.h"
#include "Skirmark/TargetScript.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/SpawnProtection.h"
#include "game_flow/TdmScoreboard.h"
#include "game_flow/TeamDeathManager.h"
#include "game_flow/Timer.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavigationModule.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/playercontroller.h"
#include "player/weaponselector.h"
#include "services/AdsManager.h"
#include "support/WatchedAds.h"
#include "services/Analyticsmanager.h"
#include "support/ShippedContentFixture.h"

namespace gameflow::test {
namespace {

using engine::GameObject;
using Skirmark::HealthScript;
using Skirmark::HitBox;

// Fractions are cut off, not rounded, so 59.99 still reads 00:59. Negative time reads as zero, and
// minutes run on past an hour: 7200 seconds give 120:00.
TEST(TimerClockText, MinutesAndSecondsOfAtLeastTwoDigits) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{75.4f, "01:15"}, {0.0f, "00:00"}, {0.99f, "00:00"}, {59.99f, "00:59"}, {60.0f, "01:00"},
               {240.0f, "04:00"}, {7200.0f, "120:00"}, {-3.0f, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(Timer::clockText(c.seconds), c.text) << c.seconds;
}

// A match in the shipped level scene of each map, started as the menu would start it.
class TeamDeathManagerTest : public engine::test::ShippedContentFixture {
 protected:
  void SetUp() override {
    ShippedContentFixture::SetUp();
    // The start-up scene's services, which outlive every scene load.
    GameObject* services = create("Services");
    services::test::useWatchedAds(*services->addComponent<AdsManager>());
    services->addComponent<Analyticsmanager>();
  }
  // The stored selection has to be written before the load, because the scene reads its mode from
  // it. The match and body pointers belong to the loaded scene, so a test that loads another one
  // must fetch them again.
  TeamDeathManager* startMatch(const char* map = "Map1") {
    std::string error;
    const std::optional<int> scene = LevelSelection::writeDirectStart("MultiPlayer", map, 1, error);
    EXPECT_TRUE(scene) << error;
    engine().scenes().loadNow(*scene);
    frames(2);
    match = TeamDeathManager::Instance();
    EXPECT_NE(match, nullptr);
    body = engine::findObjectOfType<playercontroller>();
    return match;
  }
  /// Past every arrival's spawn protection, long before the two sides meet.
  void pastProtection() { seconds(match->spawnProtection + 0.5f); }
  // Steps the engine until the game clock has moved by s. The small tolerance keeps float rounding
  // from costing an extra step, and the timeScale test ends the loop when the game is stopped;
  // otherwise the clock would never reach its goal.
  void gameSeconds(float s) {
    const float until = engine().clock().time() + s;
    while (engine().clock().time() + 1e-4f < until && engine().clock().timeScale() > 0.0f) engine().step();
  }
  /// Real seconds pass while game time may be stopped (the end panels wait in real time).
  void realSeconds(float s) { seconds(s); }

  static HealthScript* healthOf(const engine::Ref<GameObject>& soldier) {
    return soldier ? soldier->getComponent<HealthScript>() : nullptr;
  }
  // The damage is far above any health used here, but it still has no effect during spawn
  // protection. The assertion leaves only this helper, so a test goes on after it fails.
  static void kill(const engine::Ref<GameObject>& soldier) {
    ASSERT_TRUE(healthOf(soldier));
    healthOf(soldier)->Damage(1e9f);
  }
  // A missing field or label gives a marker text, so the comparison fails with a readable message
  // instead of following a null pointer.
  static std::string textOf(const UiTextRef& field) {
    const auto* label = field ? field->getComponent<engine::Text>() : nullptr;
    return label ? label->text : "<no text>";
  }
  // Reads the log afresh on each call, one JSON object per line, and keeps the names of "custom"
  // events in the order written. If the log cannot be opened the list is empty, so a check that an
  // event is absent passes as well.
  std::vector<std::string> customEvents() const {
    std::vector<std::string> out;
    std::ifstream in(dataDir_ / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      const auto j = nlohmann::json::parse(line);
      if (j.at("kind") == "custom") out.push_back(j.at("name").get<std::string>());
    }
    return out;
  }
  bool hasEvent(const std::string& name) const {
    const auto all = customEvents();
    return std::find(all.begin(), all.end(), name) != all.end();
  }
  // The result is an index into GameManager::reference and compares directly with constants such
  // as InPlay or PausePanel; -1 means that no panel is active.
  int shownPanel() const {
    GameManager* gm = GameManager::Instance();
    int shown = -1;
    for (size_t i = 0; i < gm->reference.size(); ++i)
      if (gm->reference[i]->activeSelf()) shown = shown < 0 ? static_cast<int>(i) : -2;
    return shown;
  }

  TeamDeathManager* match = nullptr;
  playercontroller* body = nullptr;
};

// The player counts as the fourth member of the friendly side, hence four enemies against three
// listed allies. Distances are measured from the player: allies arrive within 15 units, enemies
// more than 80 away.
TEST_F(TeamDeathManagerTest, EachMapStartsFourEnemiesAgainstThePlayerAndThreeAlliesAtOppositeEnds) {
  for (const char* map : {"Map1", "Map2"}) {
    SCOPED_TRACE(map);
    engine::Prefs::deleteAll();
    // Capturing starts before the match does, so warnings raised while the scene loads are counted
    // too.
    engine::test::LogCapture log(engine());
    startMatch(map);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    ASSERT_EQ(match->enemyTeamList.size(), 4u);
    ASSERT_EQ(match->playerTeamList.size(), 3u);
    for (const auto& s : match->enemyTeamList) EXPECT_FALSE(healthOf(s)->FriendlyTeam);
    for (const auto& s : match->playerTeamList) EXPECT_TRUE(healthOf(s)->FriendlyTeam);
    EXPECT_EQ(body->hitpoints, 20.0f);
    EXPECT_EQ(body->maxhitpoints, 20.0f);
    const engine::Vec3 me = body->transform()->position();
    for (const auto& s : match->enemyTeamList) EXPECT_GT(glm::distance(s->transform()->position(), me), 80.0f);
    for (const auto& s : match->playerTeamList) EXPECT_LT(glm::distance(s->transform()->position(), me), 15.0f);
    EXPECT_EQ(textOf(GameManager::Instance()->selectedMode), "TEAM DEATH MATCH");
    for (const auto& t : match->playerStats) EXPECT_EQ(textOf(t), "0");
    for (const auto& t : match->tDmEnable) EXPECT_TRUE(t->activeInHierarchy());
    for (const auto& c : match->controller) EXPECT_FALSE(c->activeSelf());
    const Timer* clock = match->getComponent<Timer>();
    ASSERT_NE(clock, nullptr);
    // The label is compared with totalTime as it stands now, not with a fixed text, because that
    // field runs down as the match is played.
    EXPECT_EQ(textOf(clock->timer), Timer::clockText(clock->totalTime));
    EXPECT_TRUE(hasEvent("MultiPlayerStart"));
  }
}

// The walls in front of the spawn areas stand, and are walked round, only in a match.
TEST_F(TeamDeathManagerTest, SpawnShieldsStandOnlyInAMatch) {
  // Returns whether the wall is active and whether there is navmesh at its foot. The manager is
  // looked up inside, since the second scene load replaces it. A match must give (true, false),
  // the campaign (false, true).
  auto shieldOnNavmesh = []() {
    const TeamDeathManager* manager = TeamDeathManager::Instance();
    EXPECT_TRUE(manager && !manager->spawnShields.empty());
    engine::Transform* wall = manager->spawnShields[0]->transform()->findDeep("SpawnShield0");
    EXPECT_NE(wall, nullptr);
    GameObject* shield = wall->gameObject();
    // Multiplying by (1, 0, 1) drops the point to ground height; the search radius of 0.25 then
    // keeps the walkable ground beside the wall from answering for the spot beneath it.
    const engine::Vec3 foot = shield->transform()->position() * engine::Vec3(1, 0, 1);
    const auto hit = engine::Navigation::samplePosition(foot, 0.25f);
    return std::make_pair(shield->activeInHierarchy(), hit.has_value());
  };
  startMatch("Map1");
  EXPECT_EQ(shieldOnNavmesh(), std::make_pair(true, false));
  engine::Prefs::deleteAll();
  std::string error;
  engine().scenes().loadNow(*LevelSelection::writeDirectStart("Campaign", "NukeArea", 1, error));
  frames(2);
  EXPECT_EQ(shieldOnNavmesh(), std::make_pair(false, true));
}

// The manager exists in this mode too, so the check is that it stays idle: HUD hidden, no soldiers
// listed, no start event logged.
TEST_F(TeamDeathManagerTest, ItsHudStaysHiddenInTheOtherModesOfTheScene) {
  std::string error;
  engine().scenes().loadNow(*LevelSelection::writeDirectStart("Zombie", "", 1, error));
  frames(2);
  match = TeamDeathManager::Instance();
  ASSERT_NE(match, nullptr);
  for (const auto& t : match->tDmEnable) EXPECT_FALSE(t->activeSelf());
  EXPECT_TRUE(match->enemyTeamList.empty());
  EXPECT_FALSE(hasEvent("MultiPlayerStart"));
}

// Each side's bullets, fired as its guns fire them, at a limb of every side and at the player.
TEST_F(TeamDeathManagerTest, EachSideHurtsOnlyTheOther) {
  startMatch();
  pastProtection();
  auto gunOf = [](const engine::Ref<GameObject>& s) { return s->getComponentInChildren<Skirmark::GunScript>(); };
  Skirmark::GunScript* enemyGun = gunOf(match->enemyTeamList[0]);
  Skirmark::GunScript* allyGun = gunOf(match->playerTeamList[0]);
  auto shoot = [](Skirmark::GunScript* gun, const engine::Vec3& at) {
    const engine::Vec3 from = at + engine::Vec3(0.0f, 0.0f, -1.5f);
    GameObject* shot = engine::instantiate(gun->bulletTemplate.get(), from, engine::math::lookRotation({0, 0, 1}));
    // The tag goes on before activation, because the hit is settled while the bullet is being
    // activated: the callers read the health right after shoot(), without running a frame.
    shot->getComponent<Skirmark::BulletScript>()->friendlyTag = gun->friendlyTag;
    shot->setActive(true);
  };
  auto spine = [](const engine::Ref<GameObject>& s) { return s->transform()->findDeep("mixamorig:Spine")->position(); };
  // Each case has a target of its own, so damage from an earlier shot cannot affect a later
  // result. The shooters are soldiers 0 of each side and are never aimed at.
  struct Case {
    const char* what;
    Skirmark::GunScript* gun;
    engine::Ref<GameObject> target;
    bool hurts;
  } cases[] = {{"enemy on ally", enemyGun, match->playerTeamList[1], true},
               {"enemy on enemy", enemyGun, match->enemyTeamList[1], false},
               {"ally on enemy", allyGun, match->enemyTeamList[2], true},
               {"ally on ally", allyGun, match->playerTeamList[2], false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float before = healthOf(c.target)->health;
    shoot(c.gun, spine(c.target));
    EXPECT_EQ(healthOf(c.target)->health < before, c.hurts);
  }
  const engine::Vec3 chest = body->transform()->position() + engine::Vec3(0.0f, 1.0f, 0.0f);
  shoot(allyGun, chest);
  EXPECT_EQ(body->hitpoints, 20.0f) << "allies' bullets pass through the player";
  shoot(enemyGun, chest);
  // Two intakes of the bot bullet: a fight against the player lasts a few hits.
  EXPECT_LT(body->hitpoints, 20.0f);
  // Together with the check above, one enemy shot has to cost something, but at most half of the
  // 20 hitpoints.
  EXPECT_GE(body->hitpoints, 10.0f);
}

// An ally's death leaves the list at three, as its replacement joins within the same call. An
// enemy's place stays empty: still three soldiers after 2.8 seconds, four again after 3.2.
TEST_F(TeamDeathManagerTest, FallenSoldiersAreReplacedAlliesAtOnceEnemiesThreeSecondsLater) {
  startMatch();
  pastProtection();
  kill(match->playerTeamList[0]);
  EXPECT_EQ(match->playerTeamList.size(), 3u);
  EXPECT_EQ(TeamDeathManager::playerDeathCount, 1);
  kill(match->enemyTeamList[0]);
  EXPECT_EQ(match->enemyTeamList.size(), 3u);
  EXPECT_EQ(TeamDeathManager::enemyDeathCount, 1);
  gameSeconds(2.8f);
  EXPECT_EQ(match->enemyTeamList.size(), 3u);
  gameSeconds(0.4f);
  ASSERT_EQ(match->enemyTeamList.size(), 4u);
  // Each side's label shows the other side's deaths: playerStats follows enemyDeathCount and
  // enemyStats follows playerDeathCount.
  for (const auto& t : match->playerStats) EXPECT_EQ(textOf(t), "1");
  for (const auto& t : match->enemyStats) EXPECT_EQ(textOf(t), "1");
}

TEST_F(TeamDeathManagerTest, ASoldierJustArrivedCannotBeKilled) {
  startMatch();
  HealthScript* enemy = healthOf(match->enemyTeamList[0]);
  enemy->Damage(5000.0f);
  EXPECT_TRUE(enemy->alive());
  body->Damage(100.0f);
  frames(1);
  EXPECT_EQ(body->hitpoints, 20.0f);
  EXPECT_FALSE(match->isplayerDead);
  pastProtection();
  // Equal to the full value, so the earlier 5000 points were dropped and not merely held back
  // until protection ended.
  EXPECT_EQ(enemy->health, enemy->Totalhealth) << "nothing was taken off while protected";
  enemy->Damage(5000.0f);
  EXPECT_FALSE(enemy->alive());
}

TEST_F(TeamDeathManagerTest, ThePlayerRespawnsThreeSecondsAfterDyingAndOnlyOnceAReloadEnds) {
  GameKeys::set(GameKeys::Weapon, 1);
  engine::Prefs::setInt("WeaponIsUnlock1", 10);  // bought in the shop
  startMatch();
  pastProtection();
  InGameProperties* hud = InGameProperties::Instance();
  weaponselector* weapons = weaponselector::Instance();
  // A running reload holds the death back. Three frames at zero hitpoints change nothing, and the
  // first frame after the flag clears reports the death.
  hud->isReloadTime = true;
  body->hitpoints = 0.0f;
  frames(3);
  EXPECT_FALSE(match->isplayerDead);
  EXPECT_EQ(TeamDeathManager::playerDeathCount, 0);
  hud->isReloadTime = false;
  frames(1);
  EXPECT_TRUE(match->isplayerDead);
  EXPECT_EQ(TeamDeathManager::playerDeathCount, 1) << "reported every frame, counted once";
  EXPECT_TRUE(match->playerRespawn->activeSelf());
  EXPECT_EQ(weapons->currentWeapon(), 8);
  // 2.9 and then 0.2 seconds bracket the three-second wait: still dead at 2.9, back in play by 3.1
  // with full hitpoints and the stored weapon.
  gameSeconds(2.9f);
  EXPECT_TRUE(match->isplayerDead);
  gameSeconds(0.2f);
  EXPECT_FALSE(match->isplayerDead);
  EXPECT_EQ(body->hitpoints, 20.0f);
  EXPECT_FALSE(match->playerRespawn->activeSelf());
  EXPECT_EQ(weapons->currentWeapon(), 1);
  EXPECT_EQ(shownPanel(), GameManager::InPlay);
  EXPECT_EQ(TeamDeathManager::playerDeathCount, 1);

  // A stored weapon the player does not own (or that does not exist) gives weapon 0, as a level
  // start does.
  for (int stored : {99, 2}) {
    // Coming back counts as an arrival, so the new protection has to run out before the next death
    // can register.
    pastProtection();
    GameKeys::set(GameKeys::Weapon, stored);
    body->hitpoints = 0.0f;
    frames(1);
    ASSERT_TRUE(match->isplayerDead);
    gameSeconds(3.2f);
    EXPECT_FALSE(match->isplayerDead);
    EXPECT_EQ(weapons->currentWeapon(), 0) << "stored " << stored;
  }
}

TEST_F(TeamDeathManagerTest, ThePlayersOwnKillsCountOnTheHudAndTheBotsDoNot) {
  startMatch();
  pastProtection();
  InGameProperties* hud = InGameProperties::Instance();
  ASSERT_GE(match->enemyTeamList.size(), 2u);
  // The player's shot lands on a limb; an ally's bullet on the other soldier.
  GameObject* first = match->enemyTeamList[0].get();
  // Both soldiers are picked before anyone dies. The first death takes its entry out of the list,
  // and index 1 would then mean somebody else.
  GameObject* second = match->enemyTeamList[1].get();
  HitBox* limb = nullptr;
  for (HitBox* box : first->getComponentsInChildren<HitBox>())
    if (!box->HeadHitBox) limb = box;
  ASSERT_NE(limb, nullptr);
  hud->isbodyShot = true;
  limb->DamageByPlayer(1e9f);
  // This damage does not go through DamageByPlayer, so it raises the side's death count to 2 while
  // the HUD's own kill count stays at 1.
  kill(engine::Ref<GameObject>(second));
  frames(2);
  EXPECT_EQ(TeamDeathManager::enemyDeathCount, 2);
  EXPECT_EQ(hud->bodyShotIndex, 1);
  EXPECT_EQ(textOf(hud->currentKill), "1");
  EXPECT_EQ(hud->totalBodyShot, 1);
}

// Stages three kills with different authors: the player kills victim, an ally kills second, and
// shooter kills the player. It then checks that a replacement inherits its row and that the table
// shows on demand and at the end.
TEST_F(TeamDeathManagerTest, TheScoreTableCountsEachSoldiersKillsAndDeathsAndShowsOnDemandAndAtTheEnd) {
  startMatch();
  pastProtection();
  TdmScoreboard* table = TdmScoreboard::Instance();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows().size(), 8u) << "the player, three allies and four enemies";
  // rowOf() gives -1 for a soldier out of play. The cast turns that into a huge index, so at()
  // throws instead of returning a wrong row.
  auto rowOf = [&](const GameObject* soldier) -> const TdmScoreboard::Row& {
    return table->rows().at(static_cast<size_t>(table->rowOf(soldier)));
  };
  GameObject* ally = match->playerTeamList.at(0).get();
  GameObject* victim = match->enemyTeamList.at(0).get();
  GameObject* second = match->enemyTeamList.at(1).get();
  GameObject* shooter = match->enemyTeamList.at(2).get();
  // The name is copied while the victim is still in play, because afterwards its row can no longer
  // be found through the soldier.
  const std::string victimRow = rowOf(victim).name;

  // One hit box is enough: the loop strikes the first it finds and stops, so the kill is made only
  // once.
  for (HitBox* box : victim->getComponentsInChildren<HitBox>()) {
    box->DamageByPlayer(1e9f);
    break;
  }
  // The kill is credited to whoever is named here while the damage lands. It is cleared right
  // afterwards so that later damage is not put down to this ally.
  Skirmark::BulletScript::striking = ally;  // as the ally's bullet delivers its damage
  healthOf(second)->Damage(1e9f);
  Skirmark::BulletScript::striking.reset();
  // The killer has to be set before the hitpoints reach zero, since the death is noticed in the
  // frames that follow and credited then.
  Skirmark::BulletScript::lastPlayerHitBy = shooter;
  body->hitpoints = 0.0f;
  frames(2);
  EXPECT_EQ(table->rows()[0].kills, 1);
  EXPECT_EQ(table->rows()[0].deaths, 1);
  EXPECT_EQ(rowOf(ally).kills, 1);
  EXPECT_EQ(rowOf(shooter).kills, 1);
  EXPECT_EQ(table->rowOf(victim), -1) << "a fallen soldier leaves play";

  // The replacement takes a fallen enemy's row: still one row per place.
  gameSeconds(3.5f);
  EXPECT_EQ(table->rows().size(), 8u);
  int deaths = 0;
  // The row is searched by name, and its one death must have survived the change of soldier.
  for (const auto& row : table->rows())
    if (row.name == victimRow) deaths = row.deaths;
  EXPECT_EQ(deaths, 1);

  EXPECT_FALSE(table->board->activeSelf());
  table->ToggleScores();
  // The toggle shows on the board only after a frame has run.
  frames(1);
  ASSERT_TRUE(table->board->activeSelf());
  EXPECT_EQ(table->names->getComponent<engine::Text>()->text.rfind("YOU\n", 0), 0u) << "the player's side first";
  table->ToggleScores();
  frames(1);
  EXPECT_FALSE(table->board->activeSelf());
  // Ends the match directly instead of waiting for the clock; the six real seconds cover the delay
  // before the end panel.
  match->TimerStats();
  realSeconds(6.0f);
  EXPECT_TRUE(table->board->activeSelf()) << "with the end panel";
}

TEST_F(TeamDeathManagerTest, ThePauseStopsTheMatchAndTheRespawnCountsDownOutOfItsWay) {
  startMatch();
  pastProtection();
  GameManager* run = GameManager::Instance();
  const float health = body->hitpoints;
  const float clock = engine().clock().time();
  run->Pause();
  realSeconds(6.0f);
  EXPECT_FLOAT_EQ(engine().clock().time(), clock) << "the match went on under the pause";
  EXPECT_FLOAT_EQ(body->hitpoints, health);
  run->Resume();
  frames(1);

  body->hitpoints = 0.0f;
  frames(2);
  ASSERT_TRUE(match->isplayerDead);
  auto hint = [&] { return match->playerRespawn->transform()->find("Hint")->gameObject()->getComponent<engine::Text>()->text; };
  EXPECT_EQ(hint(), "back in the fight in 3 seconds");
  // The hint rounds the remaining time up: after 1.1 seconds 1.9 are left, shown as 2. One more
  // second leaves about 0.9, shown as "1 second" in the singular, and the last step passes three
  // seconds in total.
  gameSeconds(1.1f);
  EXPECT_EQ(hint(), "back in the fight in 2 seconds");
  run->Pause();
  frames(2);
  EXPECT_FALSE(match->playerRespawn->activeSelf()) << "the overlay covers the pause buttons";
  // Four real seconds exceed the whole respawn time, so a countdown running on real time would
  // have brought the player back here.
  realSeconds(4.0f);
  EXPECT_TRUE(match->isplayerDead) << "the respawn waits for the pause";
  EXPECT_EQ(shownPanel(), GameManager::PausePanel);
  run->Resume();
  frames(2);
  EXPECT_TRUE(match->playerRespawn->activeSelf());
  gameSeconds(1.0f);
  EXPECT_EQ(hint(), "back in the fight in 1 second");
  gameSeconds(1.0f);
  EXPECT_FALSE(match->isplayerDead);
  EXPECT_EQ(shownPanel(), GameManager::InPlay);
}

TEST_F(TeamDeathManagerTest, TheThirtiethEnemyDeathWinsAndPaysTheRewardAndItsDouble) {
  startMatch();
  pastProtection();
  // The counter is written directly, so a single kill makes the thirtieth death.
  TeamDeathManager::enemyDeathCount = 29;
  kill(match->enemyTeamList[0]);
  for (const auto& t : match->playerStats) EXPECT_EQ(textOf(t), "30");
  // The two waits bracket the panel's arrival: still in play with the win effect after 3.4
  // seconds, panel up after 3.7. Real time is used because the panel stops the game clock.
  realSeconds(3.4f);
  EXPECT_EQ(shownPanel(), GameManager::InPlay);
  EXPECT_TRUE(GameManager::Instance()->winEffect->activeSelf());
  realSeconds(0.3f);
  EXPECT_EQ(shownPanel(), GameManager::TdmVictoryPanel);
  EXPECT_EQ(engine().clock().timeScale(), 0.0f);
  EXPECT_EQ(GameKeys::get(GameKeys::Cash), 750);
  EXPECT_EQ(textOf(match->matchReward[0]), "750");
  EXPECT_EQ(textOf(match->matchDoubleReward[0]), "1500");
  EXPECT_TRUE(hasEvent("MultiPlayerVictory"));

  GameObject* panel = GameManager::Instance()->reference[GameManager::TdmVictoryPanel].get();
  engine::Button* twice = panel->transform()->findDeep("DoubleReward")->gameObject()->getComponent<engine::Button>();
  ASSERT_TRUE(twice->click());
  seconds(0.6f);  // a watched ad pays half a second after it closes
  EXPECT_TRUE(match->tdmReward);
  // The double is paid on top of the first reward, not in place of it: 750 + 1500 = 2250, while
  // the label changes to 1500.
  EXPECT_EQ(GameKeys::get(GameKeys::Cash), 750 + 1500);
  for (const auto& t : match->matchReward) EXPECT_EQ(textOf(t), "1500");
  EXPECT_FALSE(twice->click()) << "paid once";
  EXPECT_EQ(GameKeys::get(GameKeys::Cash), 750 + 1500);
}

TEST_F(TeamDeathManagerTest, ThePlayersSideLosesOnlyAtItsThirtyFirstDeathAndIsPaidNothing) {
  startMatch();
  pastProtection();
  engine().application().internetReachable = false;
  // One death from here makes 30 and must not end the match; the next makes 31 and does. The other
  // side needs only 30, so the two limits differ by one.
  TeamDeathManager::playerDeathCount = 29;
  kill(match->playerTeamList[0]);
  EXPECT_EQ(TeamDeathManager::playerDeathCount, 30);
  realSeconds(1.0f);
  EXPECT_EQ(shownPanel(), GameManager::InPlay);
  kill(match->playerTeamList[1]);
  for (const auto& t : match->enemyStats) EXPECT_EQ(textOf(t), "30") << "capped during play";
  // A kill in the two seconds before the panel does not start a second ending.
  TeamDeathManager::enemyDeathCount = 29;
  // This would be the thirtieth enemy death, a win by itself, but the defeat is already under way
  // and has to stand.
  kill(match->enemyTeamList[0]);
  realSeconds(2.1f);
  EXPECT_EQ(shownPanel(), GameManager::TdmDefeatPanel);
  EXPECT_EQ(GameKeys::get(GameKeys::Cash), 0);
  // The defeat panel shows the reward amounts all the same, although the stored cash stays at 0.
  EXPECT_EQ(textOf(match->matchReward[1]), "750");
  EXPECT_EQ(textOf(match->matchDoubleReward[1]), "1500");
  EXPECT_TRUE(hasEvent("MultiPlayerDefeat"));
  EXPECT_FALSE(hasEvent("MultiPlayerVictory"));
  EXPECT_FALSE(GameManager::Instance()->reference[GameManager::TdmDefeatPanel]->transform()->findDeep("DoubleReward")
                   ->gameObject()->activeSelf())
      << "no double-reward offer offline";
  // Long enough for a victory's delay of about 3.5 seconds to pass, so a second ending would have
  // replaced the panel by now.
  realSeconds(4.0f);
  EXPECT_EQ(shownPanel(), GameManager::TdmDefeatPanel);
}

// The three cases are a tie at 12, a count of 35 that lies above the winning score, and a loss by
// a single death, 4 to 5.
TEST_F(TeamDeathManagerTest, WhenTheClockRunsOutTheRawCountsDecideATieIsAVictory) {
  const struct {
    int enemiesKilled, playerSideDeaths;
    int panel;
  } cases[] = {{12, 12, GameManager::TdmVictoryPanel}, {35, 3, GameManager::TdmVictoryPanel},
               {4, 5, GameManager::TdmDefeatPanel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.enemiesKilled) + " to " + std::to_string(c.playerSideDeaths));
    engine::Prefs::deleteAll();
    startMatch("Map2");
    Timer* clock = match->getComponent<Timer>();
    clock->totalTime = 1.5f;
    // The counters are set after startMatch(), because a new match begins with them at zero.
    TeamDeathManager::enemyDeathCount = c.enemiesKilled;
    TeamDeathManager::playerDeathCount = c.playerSideDeaths;
    gameSeconds(1.0f);
    // Half a second is left, which the label already cuts to 00:00 while the timer still runs. The
    // score labels show the counts uncapped here, so 35 stays 35.
    EXPECT_TRUE(clock->timerIsRunning);
    EXPECT_EQ(textOf(clock->timer), "00:00");
    for (const auto& t : match->playerStats) EXPECT_EQ(textOf(t), std::to_string(c.enemiesKilled));
    for (const auto& t : match->enemyStats) EXPECT_EQ(textOf(t), std::to_string(c.playerSideDeaths));
    // Covers the remaining half second of play and the delay before the panel.
    realSeconds(3.6f);
    EXPECT_EQ(shownPanel(), c.panel);
  }
}

TEST_F(TeamDeathManagerTest, TheEndPanelsPlayAgainOrLeaveForTheMenu) {
  // Works on the current match, so the pointer must be fresh after a reload. Both rounds end in
  // victory: the first at 5 to 0, the second as a 0 to 0 tie.
  auto finishByClock = [&] {
    match->getComponent<Timer>()->totalTime = 1.0f;
    gameSeconds(0.5f);
    realSeconds(3.6f);
    ASSERT_EQ(shownPanel(), GameManager::TdmVictoryPanel);
  };
  auto click = [](const char* name) {
    // The panel is looked up for each click, since playing again loads the scene anew and replaces
    // it.
    GameObject* panel = GameManager::Instance()->reference[GameManager::TdmVictoryPanel].get();
    return panel->transform()->findDeep(name)->gameObject()->getComponent<engine::Button>()->click();
  };
  startMatch("Map2");
  TeamDeathManager::enemyDeathCount = 5;
  finishByClock();
  ASSERT_TRUE(click("Continue"));
  frames(2);
  match = TeamDeathManager::Instance();
  EXPECT_EQ(engine().scenes().activeIndex(), 2);
  // The end panel had stopped time, so both ways out have to set the scale back to 1, or the next
  // scene would stand still.
  EXPECT_EQ(engine().clock().timeScale(), 1.0f);
  EXPECT_EQ(TeamDeathManager::enemyDeathCount, 0);
  EXPECT_EQ(match->enemyTeamList.size(), 4u);
  finishByClock();
  ASSERT_TRUE(click("LeftMatch"));
  frames(2);
  EXPECT_EQ(engine().scenes().activeIndex(), Scenes::Menu);
  EXPECT_EQ(engine().clock().timeScale(), 1.0f);
}

}  // namespace
}  // namespace gameflow::test
