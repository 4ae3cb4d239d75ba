#pragma once
#include "platform/core/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace Rotwalk {

struct RotwalkZombieHealth;
class RotwalkZombieStateManager;

/// The small world-space bar over a zombie: it stands square to the view, eases to the health,
/// and is not drawn within `hideWithin` metres of the camera, where it would cross the view.
class Healthbar : public engine::Component {
 public:
  float lerpDuration = 0.2f;
  static constexpr float kHideWithin = 2.0f;

  void start() override;
  void lateUpdate() override;
  /// Eases the slider to the current health; the bar goes away at zero.
  engine::Routine LerpSlider();
  /// Fades the bar out over 0.15 s.
  engine::Routine HideHealthBar();

  static void reflect(engine::TypeBuilder<Healthbar>& t) { t.field("lerpDuration", &Healthbar::lerpDuration); }

 private:
  void setAlpha(float alpha);
  /// The zombie's health; null once a ragdoll death has removed its state manager.
  RotwalkZombieHealth* health() const;

  engine::Ref<RotwalkZombieStateManager> zombie_;
  engine::Ref<engine::Slider> slider_;
  engine::Ref<engine::GameObject> camera_;
  engine::Vec3 baseScale_{1.0f};
};

}  // namespace Rotwalk
