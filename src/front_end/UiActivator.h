#pragma once
#include "platform/core/Component.h"

/// Shows `environment` exactly while its own object is enabled.
class UiActivator : public engine::Component {
 public:
  engine::Ref<engine::GameObject> environment;

  static void reflect(engine::TypeBuilder<UiActivator>& t);
  void onEnable() override;
  void onDisable() override;
};
