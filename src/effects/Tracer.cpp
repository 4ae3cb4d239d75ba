/*
 * Takes the line's first and last points as the path in start, cuts the line to two points and
 * joins a shared registry; update then slides both points along the path until the tail reaches
 * its end. Leaving the registry in onDisable frees a place under maxLive.
 */
#include "effects/Tracer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/render/LineRenderer.h"

using namespace engine;

void Tracer::reflect(TypeBuilder<Tracer>& t) {
  t.field("speed", &Tracer::speed).field("length", &Tracer::length).field("maxLive", &Tracer::maxLive);
}

Registry<Tracer>& Tracer::live() {
  static Registry<Tracer> streaks;
  return streaks;
}

void Tracer::onDisable() { live().remove(this); }

void Tracer::start() {
  line_.reset(gameObject()->getComponentInChildren<LineRenderer>());
  // The count is taken before this streak joins, so with maxLive at 4 the fifth is dropped.
  if (!line_ || line_->positionCount() < 2 || static_cast<int>(live().size()) >= maxLive) {
    if (line_) line_->setPositionCount(0);
    line_.reset();
    destroy(gameObject());
    return;
  }
  from_ = line_->getPosition(0);
  to_ = line_->getPosition(line_->positionCount() - 1);
  distance_ = glm::length(to_ - from_);
  line_->setPositionCount(2);
  live().add(this);
}

void Tracer::update() {
  if (!line_) return;
  travelled_ += std::max(speed, 1.0f) * Time::deltaTime();
  // With length 5, at 3 m travelled the tail waits at 0; at 12 m it is at 7.
  const float tail = std::max(0.0f, travelled_ - std::max(length, 0.0f));
  if (tail >= distance_) {
    line_->setPositionCount(0);
    destroy(gameObject());
    return;
  }
  const Vec3 along = distance_ > 0.0f ? (to_ - from_) / distance_ : Vec3(0.0f);
  line_->setPosition(0, from_ + along * tail);
  line_->setPosition(1, from_ + along * std::min(travelled_, distance_));
}

GF_REGISTER_COMPONENT(Tracer, "Tracer");
