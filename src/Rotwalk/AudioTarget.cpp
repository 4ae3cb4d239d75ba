/*
 * Builds a trigger sphere at this object's position, plays an optional clip there and shrinks the
 * sphere over a few frames. When the shrink ends, the same child object is renamed, retagged and
 * moved to another layer, so it is kept, not destroyed. The noise can come from the delayed start
 * or from the EnableAudioTarget message.
 */
#include "Rotwalk/AudioTarget.h"

#include <algorithm>

#include "Rotwalk/ZombieLayers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/physics/SphereCollider.h"

namespace Rotwalk {

namespace {
constexpr float kStartDelay = 0.5f;
constexpr float kShrinkTime = 0.3f;
}  // namespace

void AudioTarget::reflect(engine::TypeBuilder<AudioTarget>& t) {
  t.field("enableAtStart", &AudioTarget::enableAtStart)
      .field("clipToPlay", &AudioTarget::clipToPlay)
      .field("AudioRange", &AudioTarget::AudioRange)
      .message("EnableAudioTarget", &AudioTarget::EnableAudioTarget);
}

void AudioTarget::start() { startRoutine(delayedStart()); }

engine::Routine AudioTarget::delayedStart() {
  co_await engine::wait(kStartDelay);
  if (enableAtStart) EnableAudioTarget();
}

void AudioTarget::EnableAudioTarget() {
  engine::GameObject* noise = engine::createObject("AwarenessTrigger");
  // The object stays inactive until its tag, layer, trigger flag and radius are set, so physics
  // doesn't meet a half-built sphere.
  noise->setActive(false);
  noise->setTag("AwarenessTrigger");
  ZombieLayers::put(noise, ZombieLayers::awarenessTrigger());
  noise->transform()->setParent(transform(), false);
  noise->transform()->setLocalPosition(engine::Vec3(0.0f));
  auto* sphere = noise->addComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = AudioRange;
  noise->setActive(true);
  if (clipToPlay.asset) engine::AudioSource::playClipAtPoint(clipToPlay.asset, transform()->position());
  startRoutine(shrink(noise));
}

engine::Routine AudioTarget::shrink(engine::Ref<engine::GameObject> noise) {
  for (float et = 0.0f; et < kShrinkTime; et += engine::Time::deltaTime()) {
    engine::GameObject* o = noise.get();
    // The noise object may be destroyed between frames, so the reference is resolved again after
    // each wait.
    if (!o) co_return;
    if (auto* sphere = o->getComponent<engine::SphereCollider>()) {
      // Each frame removes a growing share of what is left. From radius 5, et 0.03 gives a share
      // of 0.1 and radius 4.5; et 0.06 then gives 0.2 and 3.6.
      sphere->radius += (0.0f - sphere->radius) * std::clamp(et / kShrinkTime, 0.0f, 1.0f);
      sphere->refresh();
    }
    co_await engine::nextFrame();
  }
  if (engine::GameObject* o = noise.get()) {
    o->setName("Destination");
    o->setTag("Destination");
    ZombieLayers::put(o, ZombieLayers::destination());
  }
}

GF_REGISTER_COMPONENT(AudioTarget, "Rotwalk.AudioTarget");

}  // namespace Rotwalk
