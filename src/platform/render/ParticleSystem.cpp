/*
 * Drives a ParticleEmitter from the fields of a scene component. Those fields are the master copy:
 * update, play and emit each copy them into the emitter first, so an edit at run time takes effect
 * at the next such call. The emitter does the simulation, and the render module reads its live
 * particles when it builds a frame. awake has to run before the first play, because it replaces
 * the whole emitter.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderModule.h"

namespace engine {

GF_REGISTER_COMPONENT(ParticleSystem, "ParticleSystem");

void ParticleSystem::reflect(TypeBuilder<ParticleSystem>& t) {
  t.field("preset", &ParticleSystem::preset)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("burstCount", &ParticleSystem::burstCount)
      .field("startLifetimeMin", &ParticleSystem::startLifetimeMin)
      .field("startLifetimeMax", &ParticleSystem::startLifetimeMax)
      .field("startSpeedMin", &ParticleSystem::startSpeedMin)
      .field("startSpeedMax", &ParticleSystem::startSpeedMax)
      .field("startSize", &ParticleSystem::startSize)
      .field("endSize", &ParticleSystem::endSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("gravityModifier", &ParticleSystem::gravityModifier)
      .field("drag", &ParticleSystem::drag)
      .field("shape", &ParticleSystem::shape)
      .field("coneAngle", &ParticleSystem::coneAngle)
      .field("radius", &ParticleSystem::radius)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("additive", &ParticleSystem::additive)
      .field("worldSpace", &ParticleSystem::worldSpace)
      .field("spin", &ParticleSystem::spin)
      .field("texture", &ParticleSystem::texture)
      .message("Play", &ParticleSystem::play)
      .message("Stop", &ParticleSystem::stop)
      .message("Clear", &ParticleSystem::clear)
      .message("Emit", &ParticleSystem::emit);
}

// Starts from the ParticleSettings defaults, so a new field that is not copied here silently keeps
// its default. Keep it in step with usePreset, which copies the other way.
ParticleSettings ParticleSystem::settings() const {
  ParticleSettings s;
  s.duration = duration;
  s.looping = looping;
  s.rate = rateOverTime;
  s.burst = burstCount;
  s.lifetimeMin = startLifetimeMin, s.lifetimeMax = startLifetimeMax;
  s.speedMin = startSpeedMin, s.speedMax = startSpeedMax;
  s.sizeStart = startSize, s.sizeEnd = endSize;
  s.colourStart = startColor.vec();
  s.colourEnd = endColor.vec();
  s.gravity = gravityModifier;
  s.drag = drag;
  s.shape = shape;
  s.coneAngle = coneAngle;
  s.radius = radius;
  s.maxParticles = maxParticles;
  s.additive = additive;
  s.worldSpace = worldSpace;
  s.spin = spin;
  return s;
}

bool ParticleSystem::usePreset(std::string_view name) {
  ParticleSettings s;
  // Filling a local first means an unknown name returns before any field is written. On success
  // preset, playOnAwake and texture still keep their values.
  if (!particlePreset(name, s)) return false;
  duration = s.duration;
  looping = s.looping;
  rateOverTime = s.rate;
  burstCount = s.burst;
  startLifetimeMin = s.lifetimeMin, startLifetimeMax = s.lifetimeMax;
  startSpeedMin = s.speedMin, startSpeedMax = s.speedMax;
  startSize = s.sizeStart, endSize = s.sizeEnd;
  startColor = {s.colourStart.r, s.colourStart.g, s.colourStart.b, s.colourStart.a};
  endColor = {s.colourEnd.r, s.colourEnd.g, s.colourEnd.b, s.colourEnd.a};
  gravityModifier = s.gravity;
  drag = s.drag;
  shape = s.shape;
  coneAngle = s.coneAngle;
  radius = s.radius;
  maxParticles = s.maxParticles;
  additive = s.additive;
  worldSpace = s.worldSpace;
  spin = s.spin;
  return true;
}

void ParticleSystem::awake() {
  // The preset must land in the fields before settings() is read below, or the new emitter would
  // start with the old values.
  if (!preset.empty() && !usePreset(preset)) {
    Log::warning("ParticleSystem on '" + gameObject()->name() + "': unknown preset '" + preset + "', using its own fields");
  }
  // Own seeds, so effects never shift the gameplay generator's sequence.
  emitter_ = ParticleEmitter(settings(), RenderModule::current().nextParticleSeed());
}

void ParticleSystem::onEnable() {
  RenderComponent::onEnable();
  // The base call above has already listed the component with the module. Every enable plays
  // again, not just the first.
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  // Clearing here keeps particles from before the disable from reappearing when the component is
  // enabled again.
  emitter_.stop(true);
  RenderComponent::onDisable();
}

void ParticleSystem::update() {
  emitter_.settings() = settings();
  emitter_.update(Time::deltaTime(), transform()->localToWorldMatrix());
}

void ParticleSystem::play() {
  emitter_.settings() = settings();
  // Without this the emitter would still hold the matrix of its last update. An object moved from
  // x = 0 to x = 10 since then would emit from 0.
  emitter_.place(transform()->localToWorldMatrix());
  emitter_.play();
}

void ParticleSystem::stop() { emitter_.stop(false); }

void ParticleSystem::clear() { emitter_.stop(true); }

void ParticleSystem::emit(int count) {
  emitter_.settings() = settings();
  emitter_.place(transform()->localToWorldMatrix());
  emitter_.emit(count);
}

}  // namespace engine
