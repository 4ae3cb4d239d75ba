#include "player/camerarotate.h"

#include "game_flow/SceneInstance.h"
#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "player/LookControl.h"
#include "player/PlayerInput.h"
#include "front_end/ViewSettings.h"

using namespace engine;

Ref<camerarotate> camerarotate::LocalInstance;

camerarotate* camerarotate::Instance() { return SceneInstance::cached(LocalInstance); }

void camerarotate::reflect(TypeBuilder<camerarotate>& t) {
  t.field("minimumY", &camerarotate::minimumY)
      .field("maximumY", &camerarotate::maximumY)
      .field("aimSens", &camerarotate::aimSens)
      .field("normalSens", &camerarotate::normalSens)
      .message("dorecoil", &camerarotate::dorecoil);
}

// At 0.02 s a frame, a recoil of 5 adds 2 degrees.
void camerarotate::dorecoil(float recoil) { rotationY += Time::deltaTime() * recoil * 20.0f; }

void camerarotate::start() { originalRotation = transform()->localRotation(); }

void camerarotate::update() {
  LookControl::followCursor(stop);
  sensitivityY = LookControl::frameSensitivity(aimSens, normalSens);

  takeKicks();
  lookBy(PlayerInput::axis("Mouse Y") * sensitivityY * ViewSettings::verticalLookSign());
  recoverKick();
  clampPitch();
  tRotation = originalRotation * math::angleAxis(rotationY, Vec3(-1, 0, 0));

  // Only the tilt about the camera's own x axis is taken from the smoothed rotation.
  const Quat q = math::slerp(transform()->localRotation(), tRotation, LookControl::smoothStep(25.0f, smoothFactor));
  const Vec3 current = transform()->localEulerAngles();
  transform()->setLocalEulerAngles(Vec3(math::eulerAngles(q).x, current.y, current.z));
}

void camerarotate::takeKicks() {
  const float kick = rotationY - lookedPitch_;
  if (kick == 0.0f) {
    sinceKick_ += Time::deltaTime();
    return;
  }
  kickOffset_ += kick;
  sinceKick_ = 0.0f;
}

// Pulling against a kick uses up the kick first, so the view settles where the player held it.
void camerarotate::lookBy(float degrees) {
  if (degrees * kickOffset_ < 0.0f) {
    const float absorbed = std::copysign(std::min(std::fabs(degrees), std::fabs(kickOffset_)), degrees);
    kickOffset_ += absorbed;
  }
  rotationY += degrees;
}

// A kick cut off by the clamp must not pull the view below the aim when it settles.
void camerarotate::clampPitch() {
  const float aimed = math::clampAngle(rotationY - kickOffset_, minimumY, maximumY);
  rotationY = math::clampAngle(rotationY, minimumY, maximumY);
  kickOffset_ = rotationY - aimed;
  lookedPitch_ = rotationY;
}

void camerarotate::recoverKick() {
  if (kickOffset_ == 0.0f || sinceKick_ < kRecoveryDelay) return;
  // ln(10): 90% of the way back after kRecoveryTime, whatever the frame rate.
  const float kept = std::exp(-2.302585f * Time::deltaTime() / kRecoveryTime);
  const float settled = std::fabs(kickOffset_ * kept) < 0.01f ? 0.0f : kickOffset_ * kept;
  rotationY -= kickOffset_ - settled;
  kickOffset_ = settled;
}

GF_REGISTER_COMPONENT(camerarotate, "camerarotate");
