/*
 * Periodically points a soldier that has no target in view at a place to walk to. The countdown in
 * update() triggers giveOrders(), which asks the two components fetched in awake() about the
 * soldier's state and passes one destination to HeadFor(). Regrouping on the player comes before
 * the known target, and the target before the objective.
 */
#include "Skirmark/TeamOrders.h"

#include <glm/gtx/norm.hpp>

#include "Skirmark/BaseScript.h"
#include "Skirmark/TargetScript.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "player/playercontroller.h"

namespace Skirmark {

void TeamOrders::reflect(engine::TypeBuilder<TeamOrders>& t) {
  t.field("orderInterval", &TeamOrders::orderInterval)
      .field("followDistance", &TeamOrders::followDistance)
      .field("objective", &TeamOrders::objective);
}

void TeamOrders::awake() {
  mind_ = getComponent<BaseScript>();
  eyes_ = getComponent<TargetScript>();
  // Soldiers of one squad do not all re-think in the same frame.
  nextOrder_ = engine::Random::range(0.0f, orderInterval);
}

void TeamOrders::update() {
  nextOrder_ -= engine::Time::deltaTime();
  if (nextOrder_ > 0.0f) return;
  // Dropping the overshoot means a 4 s frame gives one order and then a full 1.5 s wait, not
  // several orders in successive frames.
  nextOrder_ = orderInterval;
  giveOrders();
}

bool TeamOrders::livingPlayer(engine::Vec3& at) const {
  engine::GameObject* player = engine::findWithTag("Player");
  if (!player) return false;
  // A player object without this component counts as alive. `at` is written only when the result
  // is true.
  const auto* body = player->getComponent<playercontroller>();
  if (body && body->hitpoints <= 0.0f) return false;
  at = player->transform()->position();
  return true;
}

void TeamOrders::giveOrders() {
  if (!mind_ || !eyes_ || mind_->state() == SoldierState::Dead || mind_->holdPosition) return;
  if (eyes_->canSeeTarget()) return;  // in a fight: the mind knows what to do
  const engine::Vec3 here = transform()->position();
  engine::Vec3 player;
  if (followDistance > 0.0f && livingPlayer(player) && glm::distance(here, player) > followDistance) {
    eyes_->HeadFor(player);
    return;
  }
  eyes_->HeadFor(eyes_->target() ? eyes_->target()->position() : objective);
}

}  // namespace Skirmark

GF_REGISTER_COMPONENT(Skirmark::TeamOrders, "Skirmark.TeamOrders");
