#include "effects/ImpactDecal.h"

#include <algorithm>

#include "effects/DecalBudget.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void ImpactDecal::reflect(engine::TypeBuilder<ImpactDecal>& t) {
  t.field("holdSeconds", &ImpactDecal::holdSeconds).field("fadeSeconds", &ImpactDecal::fadeSeconds);
}

void ImpactDecal::start() {
  fadeStart_ = std::max(holdSeconds, 0.0f);
  fadeLength_ = std::max(fadeSeconds, 0.0f);
  engine::Engine::current().module<DecalBudget>().enrol(this);
}

void ImpactDecal::update() {
  if (faded()) return;
  age_ += engine::Time::deltaTime();
  applyOpacity();
}

void ImpactDecal::retire() {
  if (age_ >= fadeStart_ && fadeLength_ <= kRetireSeconds) return;
  fadeStart_ = age_;
  fadeLength_ = kRetireSeconds;
}

float ImpactDecal::opacity() const {
  if (age_ < fadeStart_) return 1.0f;
  if (fadeLength_ <= 0.0f) return 0.0f;
  return std::clamp(1.0f - (age_ - fadeStart_) / fadeLength_, 0.0f, 1.0f);
}

void ImpactDecal::applyOpacity() {
  auto* renderer = getComponent<engine::MeshRenderer>();
  if (!renderer || !renderer->sharedMaterial()) return;
  const float alpha = opacity();
  // The first fading frame takes this mark its own material; until then all marks share one.
  if (alpha < 1.0f || renderer->hasOwnMaterial()) renderer->material().setFloat("_Fade", alpha);
  if (alpha <= 0.0f) renderer->setEnabled(false);
}

GF_REGISTER_COMPONENT(ImpactDecal, "ImpactDecal");
