#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderComponent.h"

namespace engine {

/// A particle emitter on an object, simulated in game time (so it behaves the same with or
/// without a window). A non-empty `preset` ("muzzleSmoke", "blood", "dust", "explosion")
/// replaces the emission fields when the component wakes.
class ParticleSystem : public RenderComponent {
 public:
  std::string preset;
  bool playOnAwake = true;
  float duration = 1.0f;
  bool looping = true;
  float rateOverTime = 10.0f;
  int burstCount = 0;
  float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;
  float startSpeedMin = 1.0f, startSpeedMax = 1.0f;
  float startSize = 0.2f, endSize = 0.2f;
  Color startColor = Color::white();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float gravityModifier = 0.0f;
  float drag = 0.0f;
  EmitterShape shape = EmitterShape::Cone;
  float coneAngle = 25.0f;
  float radius = 0.0f;
  int maxParticles = 500;
  bool additive = false;
  bool worldSpace = true;
  /// Spin of each particle, degrees per second, drawn in [-spin, spin].
  float spin = 0.0f;
  /// Content path of the particles' image; empty for a soft round spot.
  std::string texture;

  ParticleSystem() : RenderComponent(Kind::ParticleSystem) {}
  static void reflect(TypeBuilder<ParticleSystem>& t);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  /// Starts emitting (the burst, then the rate) for `duration`, or for ever when looping.
  void play();
  /// Stops emitting; live particles fade out on their own.
  void stop();
  /// Removes every live particle.
  void clear();
  /// Copies a named preset into the emission fields; false (fields untouched) if unknown.
  bool usePreset(std::string_view name);
  /// Emits `count` particles at once from where the object is now.
  void emit(int count);
  bool isPlaying() const { return emitter_.isPlaying(); }
  /// True while emitting or while any particle lives.
  bool isAlive() const { return emitter_.isPlaying() || emitter_.alive(); }
  int particleCount() const { return static_cast<int>(emitter_.particles().size()); }
  const ParticleEmitter& emitter() const { return emitter_; }

  /// TextureStore id of `texture`, resolved once by the render module.
  uint32_t textureId = 0;
  bool textureResolved = false;

 private:
  ParticleSettings settings() const;

  ParticleEmitter emitter_;
};

}  // namespace engine

GF_ENUM_NAMES(engine::EmitterShape, {engine::EmitterShape::Cone, "Cone"}, {engine::EmitterShape::Sphere, "Sphere"},
              {engine::EmitterShape::Hemisphere, "Hemisphere"});
