#pragma once
#include <vector>

#include "platform/anim/GroundVelocity.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Rotwalk {

/// Keeps a zombie's clips in step with its body: the controller's "Pace" is the body's ground
/// speed at size 1, so a moving state's feet stay planted at whatever speed the agent goes. Far
/// from the eye, or behind it, the clips step every second or third frame. Plays the sounds its clips' events
/// name: footsteps, the thud of a fall, the snarl of an attack and over food.
class ZombieAnimation : public engine::Component {
 public:
  /// The size of the type's body ("Body"'s scale): its clips are authored at size 1.
  float size = 1.0f;
  float halfRateFrom = 25.0f;
  float thirdRateFrom = 50.0f;
  std::vector<engine::AssetRef<engine::AudioClip>> footstepAudio;
  float footstepVolume = 0.6f;
  engine::AssetRef<engine::AudioClip> fallAudio;
  /// Taken in turn at each "Snarl": an attack winding up, a zombie tearing at its food.
  std::vector<engine::AssetRef<engine::AudioClip>> snarlAudio;

  static void reflect(engine::TypeBuilder<ZombieAnimation>& t);
  void awake() override;
  void lateUpdate() override;

  void Footstep();
  void BodyFall();
  void Snarl();

  /// Sounds the clips' events have played, for tests.
  int eventSounds() const { return eventSounds_; }
  float pace() const { return pace_; }

 private:
  int stepInterval() const;
  void play(const engine::AssetRef<engine::AudioClip>& clip, float volume);
  void playInTurn(const std::vector<engine::AssetRef<engine::AudioClip>>& clips, int& next, float volume);

  engine::Ref<engine::Animator> anim_;
  engine::Ref<engine::AudioSource> audio_;
  engine::GroundVelocity ground_;
  float pace_ = 0.0f;
  int phase_ = 0;
  int nextStep_ = 0;
  int nextSnarl_ = 0;
  int eventSounds_ = 0;
};

}  // namespace Rotwalk
