/*
 * Checks reachability on every late update and drives the button and the icon from it in opposite
 * directions, while enabling and disabling start and kill the icon's shake.
 */
#include "front_end/Ui_MPBtn.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ShakeTween.h"

void Ui_MPBtn::reflect(engine::TypeBuilder<Ui_MPBtn>& t) {
  t.field("btn", &Ui_MPBtn::btn)
      .field("wifiImg", &Ui_MPBtn::wifiImg)
      .field("shakeDur", &Ui_MPBtn::shakeDur)
      .field("shakeStrength", &Ui_MPBtn::shakeStrength)
      .field("loopType", &Ui_MPBtn::loopType);
}

void Ui_MPBtn::awake() {
  if (!btn) btn.reset(getComponent<engine::Button>());
}

void Ui_MPBtn::onEnable() {
  if (wifiImg) engine::ShakeTween::shakeRotation(wifiImg.get(), shakeDur, shakeStrength, 10, 90.0f, true, loopType);
}

void Ui_MPBtn::onDisable() {
  if (!wifiImg) return;
  engine::ShakeTween::kill(wifiImg.get());
  // This is the identity rotation, so the next shake starts from an upright icon whatever angle
  // the last one stopped at.
  wifiImg->transform()->setLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Ui_MPBtn::lateUpdate() {
  const bool online = engine::Application::internetReachable();
  if (btn) btn->interactable = online;
  if (wifiImg) wifiImg->setActive(!online);
}

GF_REGISTER_COMPONENT(Ui_MPBtn, "Ui_MPBtn");
