/*
 * Feeds the animator its pace and update interval each frame, after movement, and plays sounds
 * when clip events call Footstep, BodyFall or Snarl. The pace comes from how far the body really
 * moved, and the interval from where the main camera stands.
 */
#include "Rotwalk/ZombieAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/render/Camera.h"

namespace Rotwalk {

namespace {
constexpr float kBehindMargin = 2.0f;
}  // namespace

void ZombieAnimation::reflect(engine::TypeBuilder<ZombieAnimation>& t) {
  t.field("size", &ZombieAnimation::size)
      .field("halfRateFrom", &ZombieAnimation::halfRateFrom)
      .field("thirdRateFrom", &ZombieAnimation::thirdRateFrom)
      .field("footstepAudio", &ZombieAnimation::footstepAudio)
      .field("footstepVolume", &ZombieAnimation::footstepVolume)
      .field("fallAudio", &ZombieAnimation::fallAudio)
      .field("snarlAudio", &ZombieAnimation::snarlAudio)
      .message("Footstep", &ZombieAnimation::Footstep)
      .message("BodyFall", &ZombieAnimation::BodyFall)
      .message("Snarl", &ZombieAnimation::Snarl);
}

void ZombieAnimation::awake() {
  anim_ = getComponent<engine::Animator>();
  audio_ = getComponent<engine::AudioSource>();
  // Spreads the zombies that step less often over the frames.
  static int nextPhase = 0;
  // The counter is shared by all zombies, so consecutive ones get phases 0, 1, 2 and those on a
  // longer interval do not all step in the same frame.
  phase_ = nextPhase++;
}

void ZombieAnimation::lateUpdate() {
  engine::Animator* anim = anim_.get();
  const float dt = engine::Time::deltaTime();
  // A frame without elapsed time gives no speed to measure, so the last pace stays.
  if (!anim || !anim->enabled() || dt <= 0.0f) return;
  // Divided by size because a larger body covers more ground per stride: 3 m/s at size 1.5 gives a
  // pace of 2. The lower bound avoids dividing by zero.
  pace_ = glm::length(ground_.update(transform()->position(), dt)) / std::max(size, 0.01f);
  anim->setFloat("Pace", pace_);
  anim->setUpdateInterval(stepInterval(), phase_);
}

int ZombieAnimation::stepInterval() const {
  const engine::Camera* eye = engine::Camera::main();
  // Without a camera to judge by, the clips step every frame.
  if (!eye) return 1;
  const engine::Vec3 to = transform()->position() - eye->transform()->position();
  // Behind the eye (past a margin for the body's own size) nothing of it shows.
  if (glm::dot(to, eye->transform()->forward()) < -kBehindMargin) return 3;
  return engine::stepIntervalAt(glm::length(to), halfRateFrom, thirdRateFrom);
}

void ZombieAnimation::play(const engine::AssetRef<engine::AudioClip>& clip, float volume) {
  // Counted before the clip and source are checked, so the count rises for a silent event too.
  ++eventSounds_;
  if (engine::AudioSource* audio = audio_.get(); audio && clip) audio->playOneShot(clip, volume);
}

void ZombieAnimation::playInTurn(const std::vector<engine::AssetRef<engine::AudioClip>>& clips, int& next,
                                 float volume) {
  if (clips.empty()) return;
  // The index wraps round the list: three clips play as 0, 1, 2, 0. The empty list has returned
  // above, so the remainder is never taken by zero.
  play(clips[static_cast<size_t>(next++) % clips.size()], volume);
}

void ZombieAnimation::Footstep() { playInTurn(footstepAudio, nextStep_, footstepVolume); }

void ZombieAnimation::BodyFall() { play(fallAudio, 1.0f); }

void ZombieAnimation::Snarl() { playInTurn(snarlAudio, nextSnarl_, 0.8f); }

}  // namespace Rotwalk

GF_REGISTER_COMPONENT(Rotwalk::ZombieAnimation, "Rotwalk.ZombieAnimation");
