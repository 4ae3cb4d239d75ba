/*
 * Removes an object that touches a trigger on one of the listed layers and reports its loss. The
 * trigger handler only destroys the object. The count is lowered in onDisable, so objects disabled
 * in other ways are reported too.
 */
#include "Quorvane/Tidecall/Demo/DestroyWhenCollisionWithLayer.h"

#include <algorithm>

#include "platform/core/Objects.h"
#include "platform/physics/Collider.h"

namespace Quorvane::Tidecall::Demo {

void DestroyWhenCollisionWithLayer::reflect(engine::TypeBuilder<DestroyWhenCollisionWithLayer>& t) {
  t.field("layersToCollideWith", &DestroyWhenCollisionWithLayer::layersToCollideWith)
      .field("eventAliveEnemies", &DestroyWhenCollisionWithLayer::eventAliveEnemies);
}

void DestroyWhenCollisionWithLayer::onTriggerEnter(engine::Collider* other) {
  if (!other) return;
  const int layer = other->gameObject()->layer();
  if (std::find(layersToCollideWith.begin(), layersToCollideWith.end(), layer) != layersToCollideWith.end())
    engine::destroy(gameObject());
}

void DestroyWhenCollisionWithLayer::onDisable() {
  // Enabling the object again raises nothing here to balance this.
  if (eventAliveEnemies) eventAliveEnemies->Raise(-1);
}

}  // namespace Quorvane::Tidecall::Demo

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Demo::DestroyWhenCollisionWithLayer, "Quorvane.Tidecall.Demo.DestroyWhenCollisionWithLayer");
