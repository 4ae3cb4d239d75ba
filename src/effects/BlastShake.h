#pragma once
#include "platform/core/Component.h"

/// Shakes the player's view for a moment when it goes off near the player: strongest at the
/// centre, nothing beyond `reach`. The swings cancel out, so the aim ends where it started.
class BlastShake : public engine::Component {
 public:
  float reach = 15.0f;
  /// Largest swing of the view, degrees, at the centre.
  float strength = 3.0f;
  float duration = 0.5f;

  static void reflect(engine::TypeBuilder<BlastShake>& t);
  void start() override;

 private:
  engine::Routine shake(float amplitude);
};
