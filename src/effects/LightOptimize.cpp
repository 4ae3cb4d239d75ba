/*
 * Finds the player and the light once on awake, then compares their distance with the limit on
 * each update.
 */
#include "effects/LightOptimize.h"

#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"

void LightOptimize::reflect(engine::TypeBuilder<LightOptimize>& t) {
  t.field("availableDistance", &LightOptimize::availableDistance).field("Distance", &LightOptimize::Distance);
}

void LightOptimize::awake() {
  player.reset(engine::findWithTag("Player"));
  if (!player) {
    // Removes this component, not its object, so the light stays as it was.
    engine::destroy(this);
    return;
  }
  light.reset(getComponent<engine::Light>());
}

void LightOptimize::update() {
  if (!player || !light) return;
  Distance = glm::distance(player->transform()->position(), transform()->position());
  // At exactly availableDistance neither branch runs and the light keeps its state.
  if (availableDistance > Distance) light->setEnabled(true);
  else if (availableDistance < Distance) light->setEnabled(false);
}

GF_REGISTER_COMPONENT(LightOptimize, "LightOptimize");
