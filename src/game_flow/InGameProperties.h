#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "game_flow/UiText.h"

/// The HUD controller of a level scene; it also pays the level reward.
class InGameProperties : public engine::Component {
 public:
  static engine::Ref<InGameProperties> localInstance;
  /// The scene's single HUD, looked up on every read.
  static InGameProperties* Instance();

  /// Level reward on the end panel.
  UiTextRef levelRewardText;
  /// Doubled reward on the end panel.
  UiTextRef doubleRewardText;
  /// Auto-shoot toggle images and buttons.
  std::vector<engine::Ref<engine::GameObject>> autoShootOn;
  std::vector<engine::Ref<engine::GameObject>> autoShootOff;

  /// Credits the level's reward to "Cash" and shows it (campaign and sniper; victory and defeat).
  void GameStats();

  static void reflect(engine::TypeBuilder<InGameProperties>& t);
};
