/*
 * Schedules StopAgent by name once the delay has passed; it then stops the navigation agent and
 * sets the soldier's hold flag, each only if that component is present.
 */
#include "game_flow/AgentStopper.h"

#include "Skirmark/BaseScript.h"
#include "platform/nav/NavMeshAgent.h"

void AgentStopper::reflect(engine::TypeBuilder<AgentStopper>& t) {
  t.field("delay", &AgentStopper::delay).message("StopAgent", &AgentStopper::StopAgent);
}

void AgentStopper::start() { invoke(engine::Name("StopAgent"), delay); }

void AgentStopper::StopAgent() {
  if (auto* agent = getComponent<engine::NavMeshAgent>()) agent->setIsStopped(true);
  if (auto* mind = getComponent<Skirmark::BaseScript>()) mind->holdPosition = true;
}

GF_REGISTER_COMPONENT(AgentStopper, "AgentStopper");
