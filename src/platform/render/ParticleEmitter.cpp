/*
 * Simulates particles on the CPU and turns them into billboards. Each update ages and moves the
 * living ones, drops the expired, then spawns from the queued burst and from a debt that grows
 * with the emission rate. play only queues its burst, which waits for the next update or emit
 * call, while emit spawns at once at the last transform given to update. Spawning stops at the
 * maxParticles cap. All random draws come from one generator, so changing their order changes the
 * effect for a given seed.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

ParticleSettings makeMuzzleSmoke() {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rate = 0.0f;
  s.lifetimeMin = 0.6f, s.lifetimeMax = 1.0f;
  s.speedMin = 0.3f, s.speedMax = 0.8f;
  s.sizeStart = 0.05f, s.sizeEnd = 0.35f;
  s.colourStart = {0.8f, 0.8f, 0.8f, 0.45f};
  s.colourEnd = {0.6f, 0.6f, 0.6f, 0.0f};
  // A negative factor makes update add upward speed, about 0.29 m/s each second, so the smoke
  // rises.
  s.gravity = -0.03f;
  s.drag = 1.5f;
  s.coneAngle = 12.0f;
  return s;
}

ParticleSettings makeBlood() {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.05f;
  s.rate = 0.0f;
  s.burst = 18;
  s.lifetimeMin = 0.35f, s.lifetimeMax = 0.7f;
  s.speedMin = 1.5f, s.speedMax = 4.0f;
  s.sizeStart = 0.06f, s.sizeEnd = 0.02f;
  s.colourStart = {0.6f, 0.0f, 0.0f, 1.0f};
  s.colourEnd = {0.35f, 0.0f, 0.0f, 0.0f};
  s.gravity = 1.0f;
  s.coneAngle = 35.0f;
  return s;
}

ParticleSettings makeDust() {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.05f;
  s.rate = 0.0f;
  s.burst = 12;
  s.lifetimeMin = 0.8f, s.lifetimeMax = 1.5f;
  s.speedMin = 0.4f, s.speedMax = 1.4f;
  s.sizeStart = 0.1f, s.sizeEnd = 0.5f;
  s.colourStart = {0.55f, 0.5f, 0.42f, 0.6f};
  s.colourEnd = {0.55f, 0.5f, 0.42f, 0.0f};
  s.gravity = 0.1f;
  s.drag = 1.0f;
  s.shape = EmitterShape::Hemisphere;
  return s;
}

ParticleSettings makeExplosion() {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rate = 0.0f;
  s.burst = 60;
  s.lifetimeMin = 0.5f, s.lifetimeMax = 1.4f;
  s.speedMin = 3.0f, s.speedMax = 8.0f;
  s.sizeStart = 0.6f, s.sizeEnd = 2.2f;
  s.colourStart = {1.0f, 0.65f, 0.2f, 1.0f};
  s.colourEnd = {0.2f, 0.2f, 0.2f, 0.0f};
  s.gravity = -0.1f;
  s.drag = 2.5f;
  s.shape = EmitterShape::Sphere;
  s.radius = 0.3f;
  return s;
}
}  // namespace

// A match replaces every setting in out; an unknown name leaves it untouched.
bool particlePreset(std::string_view name, ParticleSettings& out) {
  if (name == "muzzleSmoke") out = makeMuzzleSmoke();
  else if (name == "blood") out = makeBlood();
  else if (name == "dust") out = makeDust();
  else if (name == "explosion") out = makeExplosion();
  else return false;
  return true;
}

ParticleEmitter::ParticleEmitter(ParticleSettings settings, uint32_t seed)
    : settings_(settings), rng_(seed) {}

float ParticleEmitter::uniform(float a, float b) {
  // The distribution requires a <= b, so an empty or reversed range returns a without a draw.
  if (b <= a) return a;
  return std::uniform_real_distribution<float>(a, b)(rng_);
}

void ParticleEmitter::play() {
  playing_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  // Added rather than assigned, so two calls before an update queue two bursts.
  pendingEmits_ += std::max(settings_.burst, 0);
}

void ParticleEmitter::stop(bool clear) {
  playing_ = false;
  // Drops a burst that has not been spawned yet; living particles carry on unless clear is set.
  pendingEmits_ = 0;
  if (clear) particles_.clear();
}

void ParticleEmitter::emit(int n) {
  // Zero adds nothing but still flushes the queue, which update relies on.
  if (n > 0) pendingEmits_ += n;
  // Emitted at once from the last known place, so a hit effect shows the same frame.
  while (pendingEmits_ > 0) {
    spawn(lastWorld_);
    // Counted down even when spawn refuses at the cap, so the loop ends.
    --pendingEmits_;
  }
}

glm::vec3 ParticleEmitter::direction() {
  float a = uniform(0.0f, 6.2831853f);
  if (settings_.shape == EmitterShape::Cone) {
    float maxCos = std::cos(glm::radians(std::clamp(settings_.coneAngle, 0.0f, 180.0f)));
    // Drawing the cosine evenly spreads directions evenly over the sphere's surface; drawing the
    // angle would crowd them round the +z axis. A coneAngle of 35 is measured from that axis and
    // gives cosines from 0.82 to 1.
    float cz = uniform(maxCos, 1.0f);
    float r = std::sqrt(std::max(0.0f, 1.0f - cz * cz));
    return {r * std::cos(a), r * std::sin(a), cz};
  }
  // The same method with y as the axis; a hemisphere keeps to the upper half.
  float y = uniform(settings_.shape == EmitterShape::Hemisphere ? 0.0f : -1.0f, 1.0f);
  float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {r * std::cos(a), y, r * std::sin(a)};
}

void ParticleEmitter::spawn(const glm::mat4& world) {
  if (static_cast<int>(particles_.size()) >= std::max(settings_.maxParticles, 0)) return;
  Particle p;
  glm::vec3 dir = direction();
  glm::vec3 localPos = dir * uniform(0.0f, settings_.radius);
  glm::vec3 localVel = dir * uniform(settings_.speedMin, settings_.speedMax);
  if (settings_.worldSpace) {
    p.position = glm::vec3(world * glm::vec4(localPos, 1.0f));
    // The 3x3 part leaves out the translation, which must not affect a velocity, but keeps
    // rotation and scale.
    p.velocity = glm::mat3(world) * localVel;
  } else {
    p.position = localPos;
    p.velocity = localVel;
  }
  // appendBillboards divides by the lifetime, so it must stay above zero.
  p.lifetime = std::max(uniform(settings_.lifetimeMin, settings_.lifetimeMax), 1e-3f);
  p.rotation = uniform(0.0f, 360.0f);
  p.spin = uniform(-settings_.spin, settings_.spin);
  particles_.push_back(p);
}

void ParticleEmitter::update(float dt, const glm::mat4& emitterWorld) {
  // Stored first, because emit(0) below spawns from it and appendBillboards places local particles
  // with it.
  lastWorld_ = emitterWorld;
  if (dt < 0.0f) dt = 0.0f;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= settings_.gravity * kGravity * dt;
    // The floor stops a long step from reversing the motion: drag 2.5 over 0.5 s would give a
    // factor of -0.25.
    p.velocity *= std::max(0.0f, 1.0f - settings_.drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Comes after the ageing loop, so new particles start at age zero, and before the playing test,
  // so queued ones appear regardless.
  emit(0);
  if (!playing_) return;
  bool emitting = settings_.looping || cycleTime_ < settings_.duration;
  if (emitting) {
    // A one-shot emitter counts only the time left: at 0.09 of a 0.1 s duration, a 0.016 s step
    // counts as 0.01 s.
    float span = settings_.looping ? dt : std::min(dt, settings_.duration - cycleTime_);
    emitDebt_ += std::max(settings_.rate, 0.0f) * span;
    // Whole particles are spawned and the fraction carries over. Rate 10 with 0.016 s steps adds
    // 0.16 each time, so the seventh step spawns one and keeps 0.12.
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) spawn(emitterWorld);
  }
  cycleTime_ += dt;
  // A one-shot emitter counts as playing until its last particle has died.
  if (!settings_.looping && cycleTime_ >= settings_.duration && particles_.empty()) playing_ = false;
}

void ParticleEmitter::appendBillboards(std::vector<Billboard>& out, uint8_t layer, uint32_t texture) const {
  for (const auto& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Billboard b;
    // Local particles follow the emitter as it moves; world-space ones stay where they were
    // released.
    b.position = settings_.worldSpace ? p.position : glm::vec3(lastWorld_ * glm::vec4(p.position, 1.0f));
    float size = settings_.sizeStart + (settings_.sizeEnd - settings_.sizeStart) * t;
    b.size = glm::vec2(size);
    b.colour = glm::mix(settings_.colourStart, settings_.colourEnd, t);
    b.rotation = p.rotation;
    b.additive = settings_.additive;
    b.texture = texture;
    b.layer = layer;
    out.push_back(b);
  }
}

}  // namespace engine
