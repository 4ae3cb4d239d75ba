/*
 * Measures the distance to the player's view once at start, then runs a coroutine that jitters the
 * view's rotationY with a swing that shrinks to nothing over the duration.
 */
#include "effects/BlastShake.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "player/camerarotate.h"

using namespace engine;

void BlastShake::reflect(TypeBuilder<BlastShake>& t) {
  t.field("reach", &BlastShake::reach).field("strength", &BlastShake::strength).field("duration", &BlastShake::duration);
}

void BlastShake::start() {
  camerarotate* view = camerarotate::Instance();
  if (!view || reach <= 0.0f) return;
  const float distance = glm::distance(view->transform()->position(), transform()->position());
  if (distance >= reach) return;
  // With reach 15 and strength 3, a blast 5 away swings by up to 2 degrees.
  startRoutine(shake(strength * (1.0f - distance / reach)));
}

Routine BlastShake::shake(float amplitude) {
  float applied = 0.0f;
  for (float left = duration; left > 0.0f; left -= Time::deltaTime()) {
    camerarotate* view = camerarotate::Instance();
    if (!view) co_return;
    const float offset = amplitude * (left / duration) * Random::range(-1.0f, 1.0f);
    // Adding just the change since the last frame keeps any turning the player does meanwhile; the
    // line after the loop removes the final offset.
    view->rotationY += offset - applied;
    applied = offset;
    co_await nextFrame();
  }
  if (camerarotate* view = camerarotate::Instance()) view->rotationY -= applied;
}

GF_REGISTER_COMPONENT(BlastShake, "BlastShake");
