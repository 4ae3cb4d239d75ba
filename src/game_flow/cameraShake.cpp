#include "game_flow/cameraShake.h"

#include "game_flow/SceneInstance.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

engine::Ref<cameraShake> cameraShake::localInstance;

namespace {
constexpr float kShakeDuration = 0.15f;
constexpr float kShakeMagnitude = 4.0f;
constexpr float kJitter = 0.02f;
}  // namespace

cameraShake* cameraShake::Instance() { return SceneInstance::cached(localInstance); }

void cameraShake::reflect(engine::TypeBuilder<cameraShake>& t) {
  t.message("ShakeStart", &cameraShake::ShakeStart);
}

void cameraShake::ShakeStart() {
  // Blows can land while a shake still runs; ending it first keeps the resting position, so
  // overlapping shakes never leave the camera displaced.
  settle();
  running_ = startRoutine(Shake(kShakeDuration, kShakeMagnitude));
}

void cameraShake::settle() {
  if (!shaking_) return;
  stopRoutine(running_);
  transform()->setLocalPosition(rest_);
  shaking_ = false;
}

engine::Routine cameraShake::Shake(float duration, float magnitude) {
  engine::Transform* t = transform();
  rest_ = t->localPosition();
  shaking_ = true;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float a = engine::Random::range(-kJitter, kJitter) * magnitude;
    const float b = engine::Random::range(-kJitter, kJitter) * magnitude;
    // The sideways offset replaces x rather than adding to it: the camera sits on the
    // player's centre line.
    t->setLocalPosition({a, rest_.y + b, rest_.z});
    elapsed += engine::Time::deltaTime();
    co_await engine::nextFrame();
  }
  t->setLocalPosition(rest_);
  shaking_ = false;
}

GF_REGISTER_COMPONENT(cameraShake, "cameraShake");
