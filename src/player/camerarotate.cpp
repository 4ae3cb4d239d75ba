/*
 * Keeps one accumulated pitch angle and turns the camera towards it a little each frame. Look
 * input and recoil are both added to that angle, and update clamps the sum before building the
 * target from the rotation stored in start. A kick can therefore be added at any moment without a
 * check of its own.
 */
#include "player/camerarotate.h"

#include "game_flow/SceneInstance.h"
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

  rotationY += PlayerInput::axis("Mouse Y") * sensitivityY * ViewSettings::verticalLookSign();
  rotationY = math::clampAngle(rotationY, minimumY, maximumY);
  // The axis is minus x, which makes a positive angle look up.
  tRotation = originalRotation * math::angleAxis(rotationY, Vec3(-1, 0, 0));

  // Only the tilt about the camera's own x axis is taken from the smoothed rotation.
  const Quat q = math::slerp(transform()->localRotation(), tRotation, LookControl::smoothStep(25.0f, smoothFactor));
  const Vec3 current = transform()->localEulerAngles();
  transform()->setLocalEulerAngles(Vec3(math::eulerAngles(q).x, current.y, current.z));
}

GF_REGISTER_COMPONENT(camerarotate, "camerarotate");
