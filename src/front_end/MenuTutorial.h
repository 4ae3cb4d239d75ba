#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

/// The menu's first-launch hints: runs `FirstStep` at its start while the tutorial has not been
/// finished; `TutorialOne` marks it finished.
class MenuTutorial : public engine::Component {
 public:
  engine::UiEvent FirstStep;

  void TutorialOne();

  static void reflect(engine::TypeBuilder<MenuTutorial>& t);
  void start() override;
};
