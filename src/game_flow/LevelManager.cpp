/*
 * Prepares a zombie run inside a scene shared with other modes, and later pays that run's cash. At
 * start the stored mode decides between restoring the ordinary sky and switching scenery, light,
 * navmesh, player pose and grenades. That set-up fixes currentLevel, which the later health and
 * reward lookups depend on. Payment is a chain: the level reward is stored in totalReward, the
 * advertisement request follows, and its completion pays twice that stored amount, so the level
 * reward has to be settled first.
 */
#include "game_flow/LevelManager.h"

#include "game_flow/GameKeys.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelSelection.h"
#include "game_flow/LevelTable.h"
#include "game_flow/SceneInstance.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/nav/NavigationModule.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "player/playercontroller.h"
#include "player/playerrotate.h"
#include "player/weaponselector.h"
#include "services/AdsManager.h"

engine::Ref<LevelManager> LevelManager::localInstance;

namespace {
// Handed to the health lookup as the value to use when the table has none for the level.
constexpr int kFallbackZombieHealth = 100;

// Empty references are skipped, so the scenery lists may contain unassigned slots.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

bool under(const engine::Component& c, const engine::GameObject& root) {
  return c.transform()->isChildOf(root.transform());
}
}  // namespace

LevelManager* LevelManager::Instance() { return SceneInstance::cached(localInstance); }

void LevelManager::reflect(engine::TypeBuilder<LevelManager>& t) {
  t.field("coinsText", &LevelManager::coinsText)
      .field("coinsImage", &LevelManager::coinsImage)
      .field("moveableObjects", &LevelManager::moveableObjects)
      .field("enableObjects", &LevelManager::enableObjects)
      .field("currentLevel", &LevelManager::currentLevel)
      .field("doubleRewardText", &LevelManager::doubleRewardText)
      .field("levelRewardText", &LevelManager::levelRewardText)
      .field("levelsList", &LevelManager::levelsList)
      .field("totalZombie", &LevelManager::totalZombie)
      .field("grenades", &LevelManager::grenades)
      .field("levelsCash", &LevelManager::levelsCash)
      .range(0, LevelTable::kMostRewardCoins)
      .field("playerSpwanPosition", &LevelManager::playerSpwanPosition)
      .field("playerRotationAngle", &LevelManager::playerRotationAngle)
      .field("gameManager", &LevelManager::gameManager)
      .field("playerCam", &LevelManager::playerCam)
      .field("ZombieModeStart", &LevelManager::ZombieModeStart)
      .field("ZombiesHealth", &LevelManager::ZombiesHealth)
      .field("ZombiesDamage", &LevelManager::ZombiesDamage)
      .field("ZombiesSpeed", &LevelManager::ZombiesSpeed)
      .field("ZombiesFailKills", &LevelManager::ZombiesFailKills)
      .field("totalReward", &LevelManager::totalReward)
      .field("isRewarded", &LevelManager::isRewarded)
      .field("zombieLook", &LevelManager::zombieLook)
      .message("SetFixedZombieLevelsCash", &LevelManager::SetFixedZombieLevelsCash)
      .message("GetDoubleReward", &LevelManager::GetDoubleReward)
      .message("DoubleRewardZombie", &LevelManager::DoubleRewardZombie)
      .message("ShowDoubleRewardAd", &LevelManager::ShowDoubleRewardAd);
}

// Outside zombie mode currentLevel keeps its initial value, because only the zombie set-up assigns
// it.
void LevelManager::start() {
  if (GameKeys::get(GameKeys::Mode) == PlayModes::Zombie) startZombieLevel();
  else restoreSceneLook();
}

void LevelManager::restoreSceneLook() {
  for (engine::RenderSettings* settings : engine::findObjectsOfType<engine::RenderSettings>()) settings->fog = false;
  if (engine::Camera* camera = viewCamera()) camera->clearFlags = engine::ClearFlags::Sky;
}

// May return null, so callers have to test the result. An assigned playerCam wins over the
// player's own camera.
engine::Camera* LevelManager::viewCamera() const {
  if (playerCam) return playerCam.get();
  // The player comes from its own template, so the scene cannot name its camera: take the look camera.
  const playercontroller* body = gameManager ? gameManager->playerController.get() : nullptr;
  return body && body->mycamera ? body->mycamera->gameObject()->getComponent<engine::Camera>() : nullptr;
}

// The scenery is switched before the look is applied, because useZombieLook does nothing unless
// zombieLook is already active in the hierarchy. The level number is settled before the table
// reads that follow it.
void LevelManager::startZombieLevel() {
  setShown(coinsImage, false);
  for (const auto& object : moveableObjects) setShown(object, false);
  for (const auto& object : enableObjects) setShown(object, true);
  useZombieLook();
  joinZombieLinks();
  // The level run has normally brought the stored number into the tables' range already.
  currentLevel = LevelTable::playable(gameManager ? gameManager->currentLevel : GameKeys::get(GameKeys::LevelZombie),
                                      levelsCash.size(), "zombie levels");
  // Levels count from 1 and table slots from 0, so level 3 reads slot 2 of each table.
  const int index = currentLevel - 1;
  // This only switches a group on. The other levels' groups are not hidden here, so the scene has
  // to start with them off.
  if (const auto* group = LevelTable::entry(levelsList, index, "LevelManager.levelsList")) setShown(*group, true);
  const auto* spawn = LevelTable::entry(playerSpwanPosition, index, "LevelManager.playerSpwanPosition");
  // Two things can be absent: the table slot itself and the transform it refers to. In either case
  // the player stays where it already stands.
  if (spawn && *spawn && gameManager && gameManager->playerController)
    gameManager->playerController->transform()->setPosition((*spawn)->position());
  // The current heading is passed as the fallback, so a level without an entry leaves the player's
  // view unchanged. The grenade count below works the same way.
  if (playerrotate* look = playerrotate::Instance())
    look->rotationX = LevelTable::valueOr(playerRotationAngle, index, "LevelManager.playerRotationAngle", look->rotationX);
  if (weaponselector* weapons = weaponselector::Instance())
    weapons->grenade = LevelTable::valueOr(grenades, index, "LevelManager.grenades", weapons->grenade);
}

void LevelManager::joinZombieLinks() {
  // The navmesh was built with the scene, before the zombie-only climbs and drops showed.
  if (engine::findObjectsOfType<engine::OffMeshLink>().empty()) return;
  // Runs after the zombie scenery is shown, so the rebuild sees the links that scenery holds.
  if (auto* navigation = engine::Engine::current().findModule<engine::NavigationModule>()) navigation->rebuild();
}

// If the zombie look is unassigned or inactive, the scene's own settings and lights stay on, so it
// is never left without both.
void LevelManager::useZombieLook() {
  if (!zombieLook || !zombieLook->activeInHierarchy()) return;
  for (engine::RenderSettings* settings : engine::findObjectsOfType<engine::RenderSettings>())
    if (!under(*settings, *zombieLook)) settings->setEnabled(false);
  // Lights that are not directional stay on wherever they are, as do directional ones under
  // zombieLook.
  for (engine::Light* light : engine::findObjectsOfType<engine::Light>())
    if (light->type == engine::LightKind::Directional && !under(*light, *zombieLook)) light->setEnabled(false);
}

int LevelManager::zombieHealth() const {
  return LevelTable::valueOr(ZombiesHealth, currentLevel - 1, "LevelManager.ZombiesHealth", kFallbackZombieHealth);
}

// With a table value of 500, Cash grows by 500, totalReward becomes 500 and the double text reads
// 1000. Later calls return at the flag.
void LevelManager::SetFixedZombieLevelsCash() {
  if (levelCashPaid_) return;
  const GameManager* run = gameManager ? gameManager.get() : GameManager::Instance();
  // Tested before the flag is set, so a call refused for a defeat does not use up the payment.
  if (run && run->result().ending == RunResult::Ending::Defeat) return;
  levelCashPaid_ = true;
  const int reward = LevelTable::valueOr(levelsCash, currentLevel - 1, "LevelManager.levelsCash", 0);
  GameKeys::add(GameKeys::Cash, reward);
  totalReward = reward;
  UiText::show(levelRewardText, std::to_string(reward));
  UiText::show(doubleRewardText, std::to_string(2 * reward));
}

void LevelManager::GetDoubleReward() { isRewarded = true; }

// Adds to the level reward instead of replacing it: with totalReward at 500 this credits 1000
// more, 1500 in all. The run is asked first and can refuse, in which case nothing is credited.
void LevelManager::DoubleRewardZombie() {
  GameManager* run = gameManager ? gameManager.get() : GameManager::Instance();
  if (run && !run->takeDoubleReward(2 * totalReward)) return;
  GameKeys::add(GameKeys::Cash, 2 * totalReward);
  if (run) run->showRunReward();
  else UiText::show(levelRewardText, std::to_string(2 * totalReward));
}

// Any ending other than a victory leaves both texts untouched.
void LevelManager::showRunReward(const RunResult& result) {
  if (result.ending != RunResult::Ending::Victory) return;
  UiText::show(levelRewardText, std::to_string(result.credited));
  UiText::show(doubleRewardText, result.doubleText(engine::Application::internetReachable()));
}

void LevelManager::ShowDoubleRewardAd() {
  if (!engine::Application::internetReachable()) return;
  // Without a run there is no result to consult, so the request goes ahead.
  if (const GameManager* run = gameManager ? gameManager.get() : GameManager::Instance();
      run && !run->result().doubleOffered())
    return;
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return engine::Log::warning("LevelManager: no advertising controller for the double reward");
  // Reached only after the connection, offer and controller checks pass, so a refused request
  // leaves isRewarded unchanged.
  GetDoubleReward();
  // The advertisement may finish after this scene is gone; the reference then reads null.
  engine::Ref<LevelManager> self(this);
  // Only the first callback pays; the other three do nothing.
  ads->ShowRewarded([self] { if (self) self->DoubleRewardZombie(); }, [] {}, [] {}, [] {});
}

GF_REGISTER_COMPONENT(LevelManager, "LevelManager");
