#pragma once
#include "platform/core/Component.h"
#include "game_flow/UiText.h"

/// The zombie mode's level tables and set-up of a zombie run.
class LevelManager : public engine::Component {
 public:
  static engine::Ref<LevelManager> localInstance;
  /// The scene's zombie level controller, looked up on every read.
  static LevelManager* Instance();

  /// Kill count on the defeat panel (written by the level run).
  UiTextRef ZombiesFailKills;

  static void reflect(engine::TypeBuilder<LevelManager>& t);
};
