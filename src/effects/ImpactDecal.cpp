#include "effects/ImpactDecal.h"

#include <algorithm>
#include <vector>

#include "effects/DecalBudget.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Project.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void ImpactDecal::reflect(engine::TypeBuilder<ImpactDecal>& t) {
  t.field("holdSeconds", &ImpactDecal::holdSeconds)
      .field("fadeSeconds", &ImpactDecal::fadeSeconds)
      .field("settleOnGround", &ImpactDecal::settleOnGround);
}

void ImpactDecal::start() {
  fadeStart_ = std::max(holdSeconds, 0.0f);
  fadeLength_ = std::max(fadeSeconds, 0.0f);
  if (settleOnGround) settle();
  engine::Engine::current().module<DecalBudget>().enrol(this);
}

void ImpactDecal::settle() {
  using namespace engine;
  const Vec3 from = transform()->position() + math::kUp * 0.3f;
  const int mask = LayerMask::getMask({"Default", "Ground"});
  // The nearest static surface: the barrel that just burst, or a body in the way, is no floor.
  const RaycastHit* floor = nullptr;
  std::vector<RaycastHit> hits = Physics::raycastAll(from, -math::kUp, kSettleReach + 0.3f, mask, false);
  for (const RaycastHit& h : hits)
    if (!h.rigidbody && (!floor || h.distance < floor->distance)) floor = &h;
  if (!floor) {
    age_ = fadeStart_ + fadeLength_;
    applyOpacity();
    return;
  }
  // The mark's quad faces along its local -z; its template turns it to face up.
  transform()->setPositionAndRotation(floor->point + floor->normal * kSettleLift,
                                      math::fromToRotation(math::kUp, floor->normal) * math::euler(90.0f, 0.0f, 0.0f));
}

void ImpactDecal::update() {
  if (faded()) return;
  age_ += engine::Time::deltaTime();
  applyOpacity();
}

void ImpactDecal::retire() {
  if (age_ >= fadeStart_ && fadeLength_ <= kRetireSeconds) return;
  // Go on from the opacity the mark has now, so one already fading does not flash back.
  const float shown = opacity();
  fadeLength_ = kRetireSeconds;
  fadeStart_ = age_ - (1.0f - shown) * kRetireSeconds;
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
