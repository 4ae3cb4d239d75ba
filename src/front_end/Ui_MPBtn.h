#pragma once
#include "platform/core/Component.h"

namespace engine {
class Button;
}

/// The entry button of team deathmatch: usable only with a network connection; without one a
/// shaking no-network icon says why.
class Ui_MPBtn : public engine::Component {
 public:
  /// Null: the button on the same object.
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> wifiImg;
  float shakeDur = 0.5f;
  float shakeStrength = 30.0f;
  /// Shake repeats; -1 endlessly.
  int loopType = -1;

  static void reflect(engine::TypeBuilder<Ui_MPBtn>& t);
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
};
