#pragma once
#include <vector>

#include "game_flow/RunResult.h"
#include "game_flow/UiText.h"
#include "platform/core/Component.h"

class GameManager;
namespace engine {
class Camera;
}

/// The zombie mode's level tables (all indexed by level − 1) and the set-up of a zombie run:
/// which scenery shows, where the player starts and faces, its grenades, the zombies' health
/// and the reward. In other modes of the shared scene it restores the scene's normal look.
class LevelManager : public engine::Component {
 public:
  static engine::Ref<LevelManager> localInstance;
  /// The scene's zombie level controller, looked up on every read.
  static LevelManager* Instance();

  /// In-level kill counter ("Kills = " n), written by every zombie death.
  UiTextRef coinsText;
  /// Coin icon, hidden in zombie mode.
  UiImageRef coinsImage;
  /// Campaign-only scenery, hidden in zombie mode.
  std::vector<engine::Ref<engine::GameObject>> moveableObjects;
  /// Zombie-only scenery, shown in zombie mode.
  std::vector<engine::Ref<engine::GameObject>> enableObjects;
  /// Zombie level of this run, 1-based.
  int currentLevel = 1;
  UiTextRef doubleRewardText;
  UiTextRef levelRewardText;
  /// One content group per level; only the current level's is shown.
  std::vector<engine::Ref<engine::GameObject>> levelsList;
  /// Zombies per level, as designed (the wave table decides the real count).
  std::vector<int> totalZombie;
  std::vector<int> grenades;
  std::vector<int> levelsCash;
  std::vector<engine::Ref<engine::Transform>> playerSpwanPosition;
  /// Start heading (yaw), degrees.
  std::vector<float> playerRotationAngle;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Camera> playerCam;
  /// The wave banner the wave spawner shows.
  engine::Ref<engine::GameObject> ZombieModeStart;
  /// Health of every zombie of the level.
  std::vector<int> ZombiesHealth;
  /// How hard the level's zombies bite, percent of their templates' damage.
  std::vector<int> ZombiesDamage;
  /// How fast the level's zombies move, percent of their templates' speed.
  std::vector<int> ZombiesSpeed;
  /// Kill count on the defeat panel (written by the level run).
  UiTextRef ZombiesFailKills;
  int totalReward = 0;
  bool isRewarded = false;
  /// The zombie mode's dusk light and fog (zombie-only scenery); while it shows, the scene's
  /// other ambience settings and directional lights are switched off.
  engine::Ref<engine::GameObject> zombieLook;

  /// Pays the level's reward and shows it on the victory panel, once per run; the level run
  /// settles it with the rest of a win, and a run that was lost pays none.
  void SetFixedZombieLevelsCash();
  /// Records that the player asked for the double reward.
  void GetDoubleReward();
  /// Pays the doubled reward (after a completed rewarded advertisement), once per run.
  void DoubleRewardZombie();
  /// The zombie victory panel's double-reward button: records the request and shows a rewarded
  /// advertisement whose completion pays the doubled reward. Needs the internet; a skipped or
  /// unfilled advertisement leaves it to try again.
  void ShowDoubleRewardAd();
  /// The victory panel's texts: what the run credited and what the double reward adds.
  void showRunReward(const RunResult& result);
  /// The health every zombie of this level starts with.
  int zombieHealth() const;
  /// Levels in the tables (the reward table decides).
  int levelCount() const { return static_cast<int>(levelsCash.size()); }

  static void reflect(engine::TypeBuilder<LevelManager>& t);
  void start() override;

 private:
  void startZombieLevel();
  /// Builds the navmesh again with the off-mesh links that only the zombie scenery holds.
  void joinZombieLinks();
  void useZombieLook();
  void restoreSceneLook();
  engine::Camera* viewCamera() const;

  bool levelCashPaid_ = false;
};
