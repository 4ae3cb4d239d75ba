#pragma once
#include "platform/core/Component.h"

/// The start-up splash: release play runs without the developer log from here on.
class Splash : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<Splash>& t);
  void awake() override;
};
