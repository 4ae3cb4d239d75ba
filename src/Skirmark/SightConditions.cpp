#include "Skirmark/SightConditions.h"

#include <algorithm>

namespace Skirmark {

namespace {
engine::Ref<SightConditions>& active() {
  static engine::Ref<SightConditions> conditions;
  return conditions;
}
}  // namespace

float SightConditions::current() {
  const auto& c = active();
  // Content outside 0.2-1 would blind soldiers or make them see through the night.
  return c ? std::clamp(c->light, 0.2f, 1.0f) : 1.0f;
}

void SightConditions::reflect(engine::TypeBuilder<SightConditions>& t) {
  t.field("light", &SightConditions::light);
}

void SightConditions::onEnable() { active() = this; }

void SightConditions::onDisable() {
  if (active().get() == this) active() = nullptr;
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::SightConditions, "Skirmark.SightConditions");
