#pragma once
#include "platform/core/Component.h"

/// On a panel holding level grids: each time it shows, the stored map's grid is shown and every
/// grid is recomputed from the stored progress.
class UILvlOpen : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<UILvlOpen>& t);
  void onEnable() override;
};
