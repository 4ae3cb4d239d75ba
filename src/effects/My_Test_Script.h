#pragma once
#include "platform/core/Component.h"

/// Forces a play mode when a level scene is opened on its own (test ranges). Its object must
/// come before the level run in scene order, which reads "Mode" when it is created.
class My_Test_Script : public engine::Component {
 public:
  bool zombie = false;
  bool level = false;
  bool sniper = false;
  int sniperLvl = 1;
  bool teamDeathMath = false;

  static void reflect(engine::TypeBuilder<My_Test_Script>& t);
  void awake() override;
};
