#pragma once
#include "platform/core/Component.h"
#include "game_flow/UiText.h"

#include <vector>

/// The zombie mode's level tables and set-up of a zombie run.
class LevelManager : public engine::Component {
 public:
  static engine::Ref<LevelManager> localInstance;
  /// The scene's zombie level controller, looked up on every read.
  static LevelManager* Instance();

  /// In-level kill counter: every zombie death writes "Kills = " and the count.
  UiTextRef coinsText;
  /// Zombie level of this run, 1-based.
  int currentLevel = 1;
  /// Health of every zombie, per level.
  std::vector<int> ZombiesHealth;

  /// Kill count on the defeat panel (written by the level run).
  UiTextRef ZombiesFailKills;

  static void reflect(engine::TypeBuilder<LevelManager>& t);
};
