#pragma once
#include "platform/core/Component.h"

/// Keeps its object turned the way the main camera looks (smoke, glows).
class BillBoard : public engine::Component {
 public:
  void update() override;
};
