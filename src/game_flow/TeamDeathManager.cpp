/*
 * Runs a team deathmatch of the player and three allies against four enemies, from the first
 * spawns to the end panel. Deaths drive it: EnemyTeamDead(), PlayerTeamDead() and PlayerDead()
 * each raise one of two static counters, call UpdateScores() and arrange a replacement or a
 * respawn. A side's score is the other side's death count, so enemyDeathCount is what the player's
 * side has scored. UpdateScores(), or TimerStats() when the clock decides, starts the Victory or
 * Defeat routine, which ends in finish(); matchOver_ is checked before either is started.
 */
#include "game_flow/TeamDeathManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Skirmark/BulletScript.h"
#include "Skirmark/TeamOrders.h"
#include "front_end/SoundController.h"
#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/InGameProperties.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/SceneInstance.h"
#include "game_flow/SpawnProtection.h"
#include "game_flow/TdmDoubleRewardOffer.h"
#include "game_flow/TdmScoreboard.h"
#include "game_flow/WeaponOwnership.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "player/PlayerUi.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "services/Analyticsmanager.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

engine::Ref<TeamDeathManager> TeamDeathManager::localinstance;
// Being static, the counts outlive this component and its scene; startMatch() zeroes them, or a
// second match would go on from the last score.
int TeamDeathManager::enemyDeathCount = 0;
int TeamDeathManager::playerDeathCount = 0;
namespace {
const bool kEnemyCountStartsEachRun = engine::runStatic(TeamDeathManager::enemyDeathCount, 0);
const bool kPlayerCountStartsEachRun = engine::runStatic(TeamDeathManager::playerDeathCount, 0);
}  // namespace

namespace {
constexpr size_t kEnemies = 4;
constexpr size_t kAllies = 3;
// The replacement rules: an enemy comes back 3 s after the list drops to 3, an ally at once
// when only 2 are left.
constexpr size_t kEnemyReplaceAt = 3;
// Each threshold is its side's opening size less one (4 - 1 and 3 - 1), so a single loss is enough
// to call for a replacement.
constexpr size_t kAllyReplaceAt = 2;
constexpr float kEnemyReplaceDelay = 3.0f;
constexpr float kRespawnDelay = 3.0f;
constexpr float kPlayerHitPoints = 20.0f;
constexpr int kRespawnWeapon = 8;
// Both panel delays are real-time seconds between the win or defeat effect and its panel.
constexpr float kVictoryPanelDelay = 3.5f;
constexpr float kDefeatPanelDelay = 2.0f;

void playPooled(AudioType type) {
  if (SoundController* sound = SoundController::instance()) sound->PlayFromPool(type);
}

void customEvent(const std::string& name) {
  if (Analyticsmanager::instance) Analyticsmanager::instance->CustomEvent(name);
}

void showAll(const std::vector<UiTextRef>& texts, const std::string& value) {
  for (const UiTextRef& t : texts) UiText::show(t, value);
}

// MatchEnd() picks index 0 for victory and 1 for defeat; a list too short for the index is left
// alone instead of being read past its end.
void showAt(const std::vector<UiTextRef>& texts, size_t index, const std::string& value) {
  if (index < texts.size()) UiText::show(texts[index], value);
}

// The mean of the points that are set: (0, 0, 0) and (10, 0, 4) give (5, 0, 2), and an unset point
// between them does not count. With no usable point the result is the origin, which also avoids
// dividing by zero.
engine::Vec3 centreOf(const std::vector<Ref<Transform>>& points) {
  engine::Vec3 sum(0.0f);
  int n = 0;
  for (const Ref<Transform>& p : points) {
    if (!p) continue;
    sum += p->position();
    ++n;
  }
  return n > 0 ? sum / static_cast<float>(n) : sum;
}
}  // namespace

TeamDeathManager* TeamDeathManager::Instance() { return SceneInstance::cached(localinstance); }

void TeamDeathManager::reflect(engine::TypeBuilder<TeamDeathManager>& t) {
  // EnemyTeamDead() schedules SpawnEnemyReplacement by its message name, so the string registered
  // here and the one used there have to stay the same.
  t.field("enemyTeam", &TeamDeathManager::enemyTeam)
      .field("playerTeam", &TeamDeathManager::playerTeam)
      .field("player", &TeamDeathManager::player)
      .field("playerSpawnPoints", &TeamDeathManager::playerSpawnPoints)
      .field("enemyTeamSpawnPoints", &TeamDeathManager::enemyTeamSpawnPoints)
      .field("playerTeamSpawnPoints", &TeamDeathManager::playerTeamSpawnPoints)
      .field("playerStats", &TeamDeathManager::playerStats)
      .field("enemyStats", &TeamDeathManager::enemyStats)
      .field("matchReward", &TeamDeathManager::matchReward)
      .field("matchDoubleReward", &TeamDeathManager::matchDoubleReward)
      .field("playerRespawn", &TeamDeathManager::playerRespawn)
      .field("controller", &TeamDeathManager::controller)
      .field("tDmEnable", &TeamDeathManager::tDmEnable)
      .field("isplayerDead", &TeamDeathManager::isplayerDead)
      .field("tdmReward", &TeamDeathManager::tdmReward)
      .field("spawnShields", &TeamDeathManager::spawnShields)
      .field("spawnProtection", &TeamDeathManager::spawnProtection)
      .field("bodyRemoveDelay", &TeamDeathManager::bodyRemoveDelay)
      .message("PlayerDead", &TeamDeathManager::PlayerDead)
      .message("TimerStats", &TeamDeathManager::TimerStats)
      .message("EnableIndicator", &TeamDeathManager::EnableIndicator)
      .message("DisableIndicator", &TeamDeathManager::DisableIndicator)
      .message("Resume", &TeamDeathManager::Resume)
      .message("Continue", &TeamDeathManager::Continue)
      .message("LeftMatch", &TeamDeathManager::LeftMatch)
      .message("RewardedVideo", &TeamDeathManager::RewardedVideo)
      .message("DoubleTDM_Reward", &TeamDeathManager::DoubleTDM_Reward)
      .message("SpawnEnemyReplacement", &TeamDeathManager::SpawnEnemyReplacement);
}

// ---- match start ----------------------------------------------------------------------------

void TeamDeathManager::awake() {
  // While the scene loads, so that the navmesh built after it walks round them.
  if (GameKeys::get(GameKeys::Mode) == PlayModes::MultiPlayer)
    for (const Ref<GameObject>& shield : spawnShields) PlayerUi::setActive(shield, true);
}

void TeamDeathManager::start() {
  // Done before the mode test, so that every mode starts with time running; finish() leaves the
  // scale at 0.
  engine::Time::setTimeScale(1.0f);
  if (GameKeys::get(GameKeys::Mode) != PlayModes::MultiPlayer) {
    for (const Ref<GameObject>& hud : tDmEnable) PlayerUi::setActive(hud, false);
    return;
  }
  startMatch();
}

void TeamDeathManager::startMatch() {
  for (const Ref<GameObject>& set : controller) PlayerUi::setActive(set, false);
  for (const Ref<GameObject>& hud : tDmEnable) PlayerUi::setActive(hud, true);
  enemyDeathCount = playerDeathCount = 0;
  // Opening soldier i stands on spawn point i, so no two share an entry. With only three enemy
  // points the fourth soldier gets null, and spawnSoldier() logs a warning and leaves it out.
  for (size_t i = 0; i < kEnemies; ++i)
    spawnSoldier(enemyTeam, i < enemyTeamSpawnPoints.size() ? enemyTeamSpawnPoints[i].get() : nullptr, enemyTeamList,
                 false);
  for (size_t i = 0; i < kAllies; ++i)
    spawnSoldier(playerTeam, i < playerTeamSpawnPoints.size() ? playerTeamSpawnPoints[i].get() : nullptr,
                 playerTeamList, true);
  placePlayer();
  showScores(0, 0);
  if (GameManager* run = GameManager::Instance()) UiText::show(run->selectedMode, "TEAM DEATH MATCH");
  customEvent("MultiPlayerStart");
}

GameObject* TeamDeathManager::spawnSoldier(const Ref<GameObject>& templ, Transform* at, EnemyRoster::Soldiers& list,
                                           bool friendly) {
  if (!templ || !at) {
    engine::Log::warning(std::string("TeamDeathManager: no ") + (friendly ? "ally" : "enemy") +
                         (templ ? " spawn point" : " soldier template") + "; a soldier is missing from the match");
    return nullptr;
  }
  // The soldier is spawned into a list of its own, so front() is the new one and setIndicators()
  // below touches nobody else. It joins the team's list only when fully set up.
  EnemyRoster::Soldiers spawned;
  EnemyRoster::spawn({templ}, 1, {Ref<Transform>(at)}, spawned, "TeamDeathManager",
                     [&](GameObject& soldier) {
                       // Each side heads for the other's spawn area when it knows of nobody closer.
                       const engine::Vec3 objective = centreOf(friendly ? enemyTeamSpawnPoints : playerTeamSpawnPoints);
                       if (auto* orders = soldier.getComponent<Skirmark::TeamOrders>()) orders->objective = objective;
                       // Granted before activateOne() wakes the soldier, so the protected seconds
                       // count from its wake.
                       SpawnProtection::grant(soldier, spawnProtection);
                     });
  if (spawned.empty()) return nullptr;
  GameObject* soldier = spawned.front().get();
  EnemyRoster::activateOne(soldier, true);
  if (TdmScoreboard* table = TdmScoreboard::Instance()) table->Joined(*soldier, friendly);
  // A replacement takes over the current indicator setting, otherwise an enemy arriving after
  // EnableIndicator() or DisableIndicator() would differ from its team.
  if (!friendly) EnemyRoster::setIndicators(spawned, indicatorsOn_);
  list.push_back(spawned.front());
  return soldier;
}

// Null for an empty list, and also when the drawn entry is unset. Both users expect that:
// spawnSoldier() skips the soldier, and placePlayer() leaves the player standing where it is.
Transform* TeamDeathManager::randomPoint(const std::vector<Ref<Transform>>& points) const {
  if (points.empty()) return nullptr;
  return points[static_cast<size_t>(engine::Random::range(0, static_cast<int>(points.size())))].get();
}

void TeamDeathManager::placePlayer() {
  // Clearing the flag ends the clamping in update() and lets PlayerDead() count the next fall.
  isplayerDead = false;
  if (!player) return;
  if (Transform* at = randomPoint(playerSpawnPoints)) {
    player->transform()->setPosition(at->position());
    player->transform()->setRotation(at->rotation());
    // The look script holds its own heading, so it is given the spawn point's y angle together
    // with the body's rotation; despite its name, rotationX takes the turn about the vertical
    // axis.
    if (playerrotate* look = playerrotate::Instance()) look->rotationX = at->eulerAngles().y;
  } else {
    engine::Log::warning("TeamDeathManager: no player spawn points");
  }
  if (auto* body = player->getComponent<playercontroller>()) {
    // Runs even when no spawn point was found, so the player always gets full hit points and the
    // input that Respawn() took away.
    body->hitpoints = kPlayerHitPoints;
    body->maxhitpoints = kPlayerHitPoints;
    body->respondstoInput = true;
  }
  SpawnProtection::grant(*player, spawnProtection);
}

// ---- deaths ---------------------------------------------------------------------------------

void TeamDeathManager::update() {
  // The fallen player reads 0 until the respawn, whatever still hits the body.
  if (isplayerDead && player)
    if (auto* body = player->getComponent<playercontroller>(); body && body->hitpoints < 0.0f) body->hitpoints = 0.0f;
  // A soldier can leave the match without dying (destroyed with its scene objects, for one).
  auto gone = [](const Ref<GameObject>& s) { return !s; };
  // The replacement rules go by list size, so an entry whose soldier is gone must not keep its
  // place.
  enemyTeamList.erase(std::remove_if(enemyTeamList.begin(), enemyTeamList.end(), gone), enemyTeamList.end());
  playerTeamList.erase(std::remove_if(playerTeamList.begin(), playerTeamList.end(), gone), playerTeamList.end());
}

void TeamDeathManager::soldierFell(Transform* soldier, EnemyRoster::Soldiers& list) {
  if (!soldier) return;
  // The soldier leaves the list at once although its body may lie there for bodyRemoveDelay
  // seconds; the size checks would otherwise count the fallen. A delay of 0 or less keeps the
  // body.
  EnemyRoster::remove(list, soldier->gameObject());
  playPooled(AudioType::TdmVoice);
  // The ragdolls of a long match would pile up.
  if (bodyRemoveDelay > 0.0f) engine::destroy(soldier->gameObject(), bodyRemoveDelay);
}

void TeamDeathManager::EnemyTeamDead(Transform* soldier) {
  // The death is counted before the soldier is looked at, so a null soldier still scores.
  enemyDeathCount += 1;
  UpdateScores();
  soldierFell(soldier, enemyTeamList);
  invoke(engine::Name("SpawnEnemyReplacement"), kEnemyReplaceDelay);
}

void TeamDeathManager::SpawnEnemyReplacement() {
  // The size is tested when the delay is over, not at the death. If enemies fall at 0 s and 1 s
  // the list drops from 4 to 2; the check at 3 s finds 2 and spawns, the one at 4 s finds 3 and
  // spawns, and the team is back at 4. A full team gets nobody.
  if (enemyTeamList.size() <= kEnemyReplaceAt) spawnSoldier(enemyTeam, randomPoint(enemyTeamSpawnPoints), enemyTeamList, false);
}

void TeamDeathManager::PlayerTeamDead(Transform* soldier) {
  playerDeathCount += 1;
  UpdateScores();
  soldierFell(soldier, playerTeamList);
  // Must follow soldierFell(), which brings the list from 3 to 2; before it the test would fail
  // and the ally would not be replaced.
  if (playerTeamList.size() <= kAllyReplaceAt)
    spawnSoldier(playerTeam, randomPoint(playerTeamSpawnPoints), playerTeamList, true);
}

void TeamDeathManager::PlayerDead() {
  // The player can report the same fall repeatedly, so this test makes it count once until
  // placePlayer() clears the flag.
  if (isplayerDead) return;
  // Dying during a reload counts once the reload is over: the player keeps reporting.
  if (InGameProperties* hud = InGameProperties::Instance(); hud && hud->isReloadTime) return;
  // A protected player's report is dropped before anything is counted.
  if (player && SpawnProtection::active(*player)) return;
  isplayerDead = true;
  playerDeathCount += 1;
  // With no known shooter the killer is null: the table credits nobody but still adds the player's
  // death.
  if (TdmScoreboard* table = TdmScoreboard::Instance()) table->PlayerFell(Skirmark::BulletScript::lastPlayerHitBy.get());
  startRoutine(Respawn());
  playPooled(AudioType::TdmVoice);
  UpdateScores();
}

engine::Routine TeamDeathManager::Respawn() {
  PlayerUi::setActive(playerRespawn, true);
  weaponselector* weapons = weaponselector::Instance();
  // Read before the switch to kRespawnWeapon, or the weapon to fall back on after the countdown
  // would be that one.
  const int held = weapons ? weapons->currentWeapon() : 0;
  if (weapons) weapons->SwitchWeapon(kRespawnWeapon);
  GameManager* run = GameManager::Instance();
  if (run && run->reference.size() > GameManager::PausePanel) PlayerUi::setActive(run->reference[GameManager::PausePanel], false);
  // The fallen player stays where it fell until the respawn.
  if (player)
    if (auto* body = player->getComponent<playercontroller>()) body->respondstoInput = false;
  // A live count, and out of the way while the pause panel's buttons are up.
  for (float left = kRespawnDelay; left > 0.0f; left -= engine::Time::deltaTime()) {
    run = GameManager::Instance();
    // The size is checked before the entry is read. When there is no pause panel, the game counts
    // as not paused and the overlay stays up.
    const bool paused = run && run->reference.size() > GameManager::PausePanel &&
                        run->reference[GameManager::PausePanel] && run->reference[GameManager::PausePanel]->activeSelf();
    PlayerUi::setActive(playerRespawn, !paused);
    showRespawnCountdown(left);
    co_await engine::nextFrame();
  }
  // The selector and the manager are fetched again after the waits, because either may have been
  // destroyed while the routine was suspended.
  if ((weapons = weaponselector::Instance())) {
    // The equipped weapon when the player owns it and it has a slot (damaged or foreign
    // preferences may name another); otherwise the one held before the fall.
    const int stored = WeaponOwnership::equipped();
    // The range test comes first, since Weapons is indexed with the stored number. With nine slots
    // a stored 12 or -1 is refused, as is an empty slot, and the held weapon returns.
    const bool usable = stored >= 0 && stored < static_cast<int>(weapons->Weapons.size()) && weapons->Weapons[stored];
    weapons->SwitchWeapon(usable ? stored : held);
  }
  placePlayer();
  PlayerUi::setActive(playerRespawn, false);
  if ((run = GameManager::Instance())) run->EnableReference(GameManager::InPlay);
}

void TeamDeathManager::showRespawnCountdown(float secondsLeft) const {
  engine::GameObject* overlay = playerRespawn.get();
  engine::Transform* hint = overlay ? overlay->transform()->find("Hint") : nullptr;
  auto* text = hint ? hint->gameObject()->getComponent<engine::Text>() : nullptr;
  if (!text) return;
  // Rounds up, so 2.3 s reads 3. The small subtraction absorbs float error: 2.00005 still reads 2,
  // not 3. The lower limit keeps the last frames at 1.
  const int whole = std::max(1, static_cast<int>(std::ceil(secondsLeft - 1e-4f)));
  text->text = "back in the fight in " + std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

// ---- scores and the end ---------------------------------------------------------------------

void TeamDeathManager::UpdateScores() {
  // The enemy side needs one kill more than the player's. With a target of 20, say, the 20th death
  // on the player's side only shows 20, and the 21st starts the defeat, still shown as 20. A count
  // can stay on its mark while the other side's deaths keep calling this, hence the matchOver_
  // tests.
  if (playerDeathCount == kWinningKills + 1) {
    if (!matchOver_) startRoutine(Defeat());
    showAll(enemyStats, std::to_string(kWinningKills));
  } else if (enemyDeathCount == kWinningKills) {
    if (!matchOver_) startRoutine(Victory());
    showAll(playerStats, std::to_string(kWinningKills));
  }
  showScores(std::min(enemyDeathCount, kWinningKills), std::min(playerDeathCount, kWinningKills));
}

void TeamDeathManager::showScores(int playerSide, int enemySide) {
  showAll(playerStats, std::to_string(playerSide));
  showAll(enemyStats, std::to_string(enemySide));
}

// The figures are refreshed even after the match is decided. A draw goes to the player: 12 to 12
// starts Victory().
void TeamDeathManager::TimerStats() {
  showScores(enemyDeathCount, playerDeathCount);
  if (matchOver_) return;
  engine::Log::info("Team deathmatch decided by the clock: " + std::to_string(enemyDeathCount) + " to " +
                    std::to_string(playerDeathCount));
  if (enemyDeathCount < playerDeathCount) startRoutine(Defeat());
  else startRoutine(Victory());
}

// Not a coroutine itself: it hands MatchEnd()'s routine to the caller, who has to start it.
engine::Routine TeamDeathManager::Victory() { return MatchEnd(true); }

engine::Routine TeamDeathManager::Defeat() { return MatchEnd(false); }

engine::Routine TeamDeathManager::MatchEnd(bool victory) {
  // Set before the first wait, so that deaths or the clock during the effect and panel delay find
  // the match already over.
  matchOver_ = true;
  co_await engine::waitRealtime(0.0f);
  if (GameManager* run = GameManager::Instance()) PlayerUi::setActive(victory ? run->winEffect : run->defeatEffect, true);
  playPooled(victory ? AudioType::LevelCompleteAudio : AudioType::LevelFailAudio);
  // Measured in real time, so a stopped or slowed game does not hold the panel back.
  co_await engine::waitRealtime(victory ? kVictoryPanelDelay : kDefeatPanelDelay);
  finish(victory ? GameManager::TdmVictoryPanel : GameManager::TdmDefeatPanel, victory ? 0 : 1, victory);
}

void TeamDeathManager::finish(int panel, int textIndex, bool victory) {
  if (GameManager* run = GameManager::Instance()) {
    run->EnableReference(panel);
    PlayerUi::setActive(victory ? run->winEffect : run->defeatEffect, false);
  }
  // The match can end while the player is down, with the countdown overlay still up.
  PlayerUi::setActive(playerRespawn, false);
  if (TdmScoreboard* table = TdmScoreboard::Instance()) table->ShowForTheEnd();
  if (auto* offer = engine::findObjectOfType<TdmDoubleRewardOffer>()) offer->ShowForConnection();
  showAt(matchReward, static_cast<size_t>(textIndex), std::to_string(kReward));
  showAt(matchDoubleReward, static_cast<size_t>(textIndex), std::to_string(2 * kReward));
  // Only a victory puts kReward on Cash at this point.
  if (victory) GameKeys::add(GameKeys::Cash, kReward);
  customEvent(victory ? "MultiPlayerVictory" : "MultiPlayerDefeat");
  // Stops play behind the panel; Continue() and LeftMatch() set the scale back to 1 before they
  // change scene.
  engine::Time::setTimeScale(0.0f);
}

void TeamDeathManager::DoubleTDM_Reward() {
  showAll(matchReward, std::to_string(2 * kReward));
  GameKeys::add(GameKeys::Cash, 2 * kReward);
}

void TeamDeathManager::RewardedVideo() { tdmReward = true; }

// ---- indicators and panel buttons -----------------------------------------------------------

void TeamDeathManager::EnableIndicator() {
  indicatorsOn_ = true;
  EnemyRoster::setIndicators(enemyTeamList, true);
}

void TeamDeathManager::DisableIndicator() {
  indicatorsOn_ = false;
  EnemyRoster::setIndicators(enemyTeamList, false);
}

void TeamDeathManager::Resume() {
  engine::Time::setTimeScale(1.0f);
  if (GameManager* run = GameManager::Instance()) run->EnableReference(GameManager::InPlay);
  // Turns the indicators on whatever their state was before the pause, and later enemies follow
  // that setting.
  EnableIndicator();
}

// The end panels stopped play; the next scene starts with it running.
void TeamDeathManager::Continue() {
  engine::Time::setTimeScale(1.0f);
  engine::Engine::current().scenes().reloadActive();
}

void TeamDeathManager::LeftMatch() {
  engine::Time::setTimeScale(1.0f);
  engine::Engine::current().scenes().load(Scenes::Menu);
}

GF_REGISTER_COMPONENT(TeamDeathManager, "TeamDeathManager");
