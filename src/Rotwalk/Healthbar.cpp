/*
 * Ties a bar to the health of the zombie found among its parents. start stores this bar in that
 * health record, whose onDamage then starts LerpSlider on each hit. Separately, lateUpdate turns
 * and scales the bar to suit the camera.
 */
#include "Rotwalk/Healthbar.h"

#include <algorithm>

#include "Rotwalk/RotwalkZombieStateManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"

namespace Rotwalk {

RotwalkZombieHealth* Healthbar::health() const {
  RotwalkZombieStateManager* mgr = zombie_.get();
  return mgr ? &mgr->ZombieHealthStats : nullptr;
}

void Healthbar::start() {
  zombie_ = getComponentInParent<RotwalkZombieStateManager>();
  slider_ = getComponentInChildren<engine::Slider>(true);
  RotwalkZombieHealth* h = health();
  if (h) h->healthBar = this;
  camera_ = engine::findWithTag("MainCamera");
  // Taken before lateUpdate can zero the scale, so the bar regains its size once the camera moves
  // away.
  baseScale_ = transform()->localScale();
  if (engine::Slider* s = slider_.get(); s && h) {
    s->maxValue = static_cast<float>(h->Health);
    s->value = static_cast<float>(h->Health);
  }
}

void Healthbar::lateUpdate() {
  // Square to the view, its forward along the camera's: seen close and from below, a bar turned
  // to the eye itself would tilt into a long diagonal.
  engine::GameObject* cam = camera_.get();
  if (!cam) return;
  const engine::Transform* eye = cam->transform();
  transform()->setRotation(eye->rotation());
  const bool near = glm::length(transform()->position() - eye->position()) < kHideWithin;
  transform()->setLocalScale(near ? engine::Vec3(0.0f) : baseScale_);
}

void Healthbar::setAlpha(float alpha) {
  if (auto* group = getComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

engine::Routine Healthbar::LerpSlider() {
  setAlpha(1.0f);
  float et = 0.0f;
  while (et < lerpDuration) {
    RotwalkZombieHealth* h = health();
    // The share applies to the gap still left: at 0.1 s of 0.2 s, a slider at 100 with health 60
    // moves to 80.
    if (engine::Slider* s = slider_.get(); s && h)
      s->value += (h->CurrentHealth - s->value) * std::clamp(et / lerpDuration, 0.0f, 1.0f);
    et += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
  RotwalkZombieHealth* h = health();
  // A bar whose state manager is gone is removed too, not just one at zero health.
  if (!h || h->CurrentHealth <= 0.0f) engine::destroy(gameObject());
}

engine::Routine Healthbar::HideHealthBar() {
  auto* group = getComponent<engine::CanvasGroup>();
  const float from = group ? group->alpha : 1.0f;
  constexpr float kHide = 0.15f;
  for (float et = 0.0f; et < kHide; et += engine::Time::deltaTime()) {
    setAlpha(from * (1.0f - et / kHide));
    co_await engine::nextFrame();
  }
  // The loop ends before its factor reaches 0, so the last trace is cleared here.
  setAlpha(0.0f);
}

GF_REGISTER_COMPONENT(Healthbar, "Rotwalk.Healthbar");

}  // namespace Rotwalk
