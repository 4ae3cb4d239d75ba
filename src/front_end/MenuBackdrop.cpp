/*
 * Moves the camera round a circle above a centre point and aims it at a point over that centre on
 * every late update.
 */
#include "front_end/MenuBackdrop.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Transform.h"

void MenuBackdrop::reflect(engine::TypeBuilder<MenuBackdrop>& t) {
  t.field("centre", &MenuBackdrop::centre)
      .field("radius", &MenuBackdrop::radius)
      .field("height", &MenuBackdrop::height)
      .field("lookHeight", &MenuBackdrop::lookHeight)
      .field("degreesPerSecond", &MenuBackdrop::degreesPerSecond);
}

void MenuBackdrop::lateUpdate() {
  // Real time: the loading bar stops game time, the view keeps turning.
  angle_ += degreesPerSecond * engine::Time::unscaledDeltaTime();
  const float a = glm::radians(angle_);
  // With the default sizes, angle 0 puts the camera at centre + (0, 18, 45); at 4 degrees a second
  // a full circle takes 90 seconds.
  const engine::Vec3 eye = centre + engine::Vec3(std::sin(a) * radius, height, std::cos(a) * radius);
  transform()->setPosition(eye);
  transform()->lookAt(centre + engine::Vec3(0.0f, lookHeight, 0.0f));
}

GF_REGISTER_COMPONENT(MenuBackdrop, "MenuBackdrop");
