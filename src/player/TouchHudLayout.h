#pragma once
#include "platform/core/Component.h"

/// On the player's HUD canvas: when the level starts, puts the touch controls where the player
/// laid them out for this screen size (`TouchLayout`) and makes the move stick floating or fixed
/// as the settings say ("FixedStick").
class TouchHudLayout : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<TouchHudLayout>&) {}
  void start() override;
  /// The first frame only: by then `HudScale` has sized the canvases, so the on-screen check
  /// sees the sizes the level plays at.
  void update() override;

 private:
  bool placed_ = false;
};
