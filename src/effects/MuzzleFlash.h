#pragma once
#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace engine {
class Light;
}

/// The flash at a gun's muzzle: the object's children (crossed additive quads and a short point
/// light) shown for a frame or few per shot, with a random roll about the barrel and a random
/// size. The object sits inactive at the muzzle between shots.
class MuzzleFlash : public engine::Component {
 public:
  /// Frames a flash stays, drawn in [framesMin, framesMax].
  int framesMin = 1;
  int framesMax = 2;
  /// Size factor over the object's own scale, drawn per shot.
  float scaleMin = 0.8f;
  float scaleMax = 1.25f;

  static void reflect(engine::TypeBuilder<MuzzleFlash>& t);
  void update() override;

  /// Shows the flash from this frame on; a shot while it shows starts it afresh.
  void flash();
  /// True from flash() until the last of its frames has been drawn.
  bool showing() const { return gameObject()->activeSelf(); }

 private:
  void prepare();

  bool prepared_ = false;
  engine::Vec3 baseScale_{1.0f};
  float baseIntensity_ = 0.0f;
  engine::Ref<engine::Light> light_;
  int64_t hideAtFrame_ = 0;
  // Own draws, so flashes never shift the gameplay generator's sequence.
  engine::RandomGenerator rng_;
};
