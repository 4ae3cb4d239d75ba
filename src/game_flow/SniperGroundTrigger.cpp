/*
 * Sends "Damage" with the configured amount to an object tagged "Player" that enters the trigger,
 * and ignores whatever else comes in.
 */
#include "game_flow/SniperGroundTrigger.h"

#include "platform/physics/Collider.h"

void SniperGroundTrigger::reflect(engine::TypeBuilder<SniperGroundTrigger>& t) {
  t.field("damage", &SniperGroundTrigger::damage);
}

void SniperGroundTrigger::onTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject()->compareTag("Player")) return;
  other->gameObject()->sendMessage(engine::Name("Damage"), engine::Value(damage), false);
}

GF_REGISTER_COMPONENT(SniperGroundTrigger, "SniperGroundTrigger");
