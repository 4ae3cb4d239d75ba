#pragma once
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameDesc.h"

namespace engine {

enum class EmitterShape : uint8_t { Cone, Sphere, Hemisphere };

/// What an emitter emits. Cones open around the emitter's local +z; hemispheres around +y.
struct ParticleSettings {
  float duration = 1.0f;  // seconds of emission per cycle
  bool looping = true;
  float rate = 10.0f;     // particles per second while emitting
  int burst = 0;          // particles emitted at once when play() starts a cycle
  float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
  float speedMin = 1.0f, speedMax = 1.0f;
  float sizeStart = 0.2f, sizeEnd = 0.2f;
  glm::vec4 colourStart{1.0f};
  glm::vec4 colourEnd{1.0f, 1.0f, 1.0f, 0.0f};
  float gravity = 0.0f;   // multiple of 9.81 m/s^2 downwards; negative rises
  float drag = 0.0f;      // fraction of speed lost per second
  EmitterShape shape = EmitterShape::Cone;
  float coneAngle = 25.0f;  // degrees from the axis
  float radius = 0.0f;      // spawn positions spread within this radius
  int maxParticles = 500;
  bool additive = false;
  bool worldSpace = true;   // particles stay where they were emitted as the emitter moves
  float spin = 0.0f;        // degrees per second, each particle's drawn in [-spin, spin]
};

/// Named settings for the effects the game uses: "muzzleSmoke", "blood", "dust", "explosion".
/// Returns false (and leaves `out` alone) for an unknown name.
bool particlePreset(std::string_view name, ParticleSettings& out);

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
  float rotation = 0.0f;
  float spin = 0.0f;
};

/// A CPU particle emitter stepped in game time; needs no GL. `update` advances emission and
/// motion, `appendBillboards` turns the live particles into camera-facing quads.
class ParticleEmitter {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {}, uint32_t seed = 1);

  /// Starts a cycle: emits the burst and then `rate` per second for `duration`.
  void play();
  /// Stops emitting; live particles finish their lives unless `clear` removes them too.
  void stop(bool clear = false);
  /// Emits `n` particles now, playing or not, from where the emitter was last placed.
  void emit(int n);
  /// Moves the emitter without advancing time (before an emit from a new place).
  void place(const glm::mat4& emitterWorld) { lastWorld_ = emitterWorld; }
  /// True from play() until a one-shot cycle has ended and its last particle died, or stop().
  bool isPlaying() const { return playing_; }
  /// True while any particle lives.
  bool alive() const { return !particles_.empty(); }

  /// Advances `dt` seconds with the emitter placed at `emitterWorld`.
  void update(float dt, const glm::mat4& emitterWorld);
  /// Adds one billboard per live particle, sized and coloured by its age, showing `texture`.
  void appendBillboards(std::vector<Billboard>& out, uint8_t layer, uint32_t texture = 0) const;

  const std::vector<Particle>& particles() const { return particles_; }
  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

 private:
  void spawn(const glm::mat4& world);
  glm::vec3 direction();
  float uniform(float a, float b);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  std::mt19937 rng_;
  glm::mat4 lastWorld_{1.0f};
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;
  int pendingEmits_ = 0;
};

}  // namespace engine
