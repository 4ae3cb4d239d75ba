/*
 * Swings an object about its z axis by playing a list of random angles over a fixed time. play()
 * keeps the rest rotation and has buildCycle() fill the list; update() then advances the time,
 * gets the angle from angleAt() and applies it to the kept rotation. Each frame starts from that
 * rest rotation, not from the last frame's, so errors do not add up. Every further cycle draws new
 * swings, and when the loops run out the rest rotation is written back.
 */
#include "platform/ui/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

void ShakeTween::reflect(TypeBuilder<ShakeTween>& t) {
  t.field("duration", &ShakeTween::duration)
      .field("strength", &ShakeTween::strength)
      .field("vibrato", &ShakeTween::vibrato)
      .field("randomness", &ShakeTween::randomness)
      .field("fadeOut", &ShakeTween::fadeOut)
      .field("loops", &ShakeTween::loops)
      .field("playOnEnable", &ShakeTween::playOnEnable)
      .message("play", &ShakeTween::play);
}

GF_REGISTER_COMPONENT(ShakeTween, "ShakeTween");

void ShakeTween::onEnable() {
  if (playOnEnable) play();
}

void ShakeTween::buildCycle() {
  // 0.5 s at 10 swings per second gives 5 steps. The minimum of 2 keeps steps - 1 below from being
  // zero.
  const int steps = std::max(2, static_cast<int>(std::lround(std::max(duration, 0.01f) * std::max(vibrato, 1))));
  RandomGenerator& random = gameObject()->world().engine().random();
  keys_.assign(static_cast<size_t>(steps), 0.0f);
  float sign = random.value() < 0.5f ? -1.0f : 1.0f;
  const float wobble = std::clamp(randomness, 0.0f, 180.0f) / 180.0f;
  for (int i = 0; i + 1 < steps; ++i) {
    // With 5 steps the fades are 1, 0.75, 0.5 and 0.25; the loop leaves the fifth key at 0.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(steps - 1) : 1.0f;
    // Each swing goes the other way; randomness shortens it by up to its share.
    keys_[static_cast<size_t>(i)] = sign * strength * fade * (1.0f - wobble * random.value());
    sign = -sign;
  }
}

void ShakeTween::play() {
  // A restart in mid-swing must not take the tilted rotation for the rest one, so the old base
  // stays and is put back.
  if (!playing_) base_ = transform()->localRotation();
  else transform()->setLocalRotation(base_);
  playing_ = true;
  elapsed_ = 0.0f;
  cyclesDone_ = 0;
  buildCycle();
}

void ShakeTween::stop(bool restore) {
  if (playing_ && restore) transform()->setLocalRotation(base_);
  playing_ = false;
}

float ShakeTween::angleAt(float t) const {
  // Piecewise linear from rest through each swing back to rest.
  const float d = std::max(duration, 0.01f);
  // The whole part of x picks the key and the fraction the way towards it; at t = d x equals the
  // key count, hence the cap on i.
  const float x = std::clamp(t / d, 0.0f, 1.0f) * static_cast<float>(keys_.size());
  const int i = std::min(static_cast<int>(x), static_cast<int>(keys_.size()) - 1);
  const float from = i == 0 ? 0.0f : keys_[static_cast<size_t>(i - 1)];
  return from + (keys_[static_cast<size_t>(i)] - from) * (x - static_cast<float>(i));
}

void ShakeTween::update() {
  if (!playing_ || keys_.empty()) return;
  elapsed_ += gameObject()->world().engine().clock().deltaTime();
  const float d = std::max(duration, 0.01f);
  // A long frame may cover several cycles, and the time left over carries into the next one.
  while (elapsed_ >= d && playing_) {
    elapsed_ -= d;
    ++cyclesDone_;
    if (loops >= 0 && cyclesDone_ >= std::max(loops, 1)) {
      transform()->setLocalRotation(base_);
      playing_ = false;
      return;
    }
    buildCycle();
  }
  transform()->setLocalRotation(base_ * math::angleAxis(angleAt(elapsed_), Vec3(0.0f, 0.0f, 1.0f)));
}

ShakeTween* ShakeTween::shakeRotation(GameObject* object, float duration, float strength, int vibrato, float randomness,
                                      bool fadeOut, int loops) {
  if (!object) return nullptr;
  ShakeTween* tween = object->getComponent<ShakeTween>();
  if (!tween) tween = object->addComponent<ShakeTween>();
  tween->duration = duration;
  tween->strength = strength;
  tween->vibrato = vibrato;
  tween->randomness = randomness;
  tween->fadeOut = fadeOut;
  tween->loops = loops;
  tween->play();
  return tween;
}

void ShakeTween::kill(GameObject* object, bool restore) {
  if (!object) return;
  for (ShakeTween* t : object->getComponents<ShakeTween>()) t->stop(restore);
}

}  // namespace engine
