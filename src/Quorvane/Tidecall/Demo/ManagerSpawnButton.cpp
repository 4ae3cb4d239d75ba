/*
 * Switches a spawn button off during a round and back on afterwards. The message handler only
 * disables; update() polls for the end of the round and enables.
 */
#include "Quorvane/Tidecall/Demo/ManagerSpawnButton.h"

#include "Quorvane/Tidecall/WaveManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

namespace Quorvane::Tidecall::Demo {

void ManagerSpawnButton::reflect(engine::TypeBuilder<ManagerSpawnButton>& t) {
  t.field("button", &ManagerSpawnButton::button)
      .message("SetButtonInteractable", &ManagerSpawnButton::SetButtonInteractable);
}

// The wave manager must sit on this same object; without one, both methods below do nothing.
void ManagerSpawnButton::start() { waveManager.reset(getComponent<WaveManager>()); }

void ManagerSpawnButton::update() {
  if (!button || !waveManager || button->interactable) return;
  if (waveManager->SpawnersFinished() && transform()->childCount() == 0) button->interactable = true;
}

void ManagerSpawnButton::SetButtonInteractable(bool val) {
  if (!button || !waveManager) return;
  // A value of true is ignored, since enemies may still be left.
  if (!val && !waveManager->SpawnersFinished() && waveManager->SpawnersStarted()) button->interactable = false;
}

}  // namespace Quorvane::Tidecall::Demo

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Demo::ManagerSpawnButton, "Quorvane.Tidecall.Demo.ManagerSpawnButton");
