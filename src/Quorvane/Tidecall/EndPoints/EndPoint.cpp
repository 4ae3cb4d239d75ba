/*
 * Decides which end points each enemy template may head for. SetValidEndPointsPerEnemy works out a
 * template's list once and stores it, and GetEndPoints hands out that shared list, so the first
 * must run before the second. Templates on the exclusion list get no list at all.
 */
#include "Quorvane/Tidecall/EndPoints/EndPoint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace Quorvane::Tidecall::EndPoints {

namespace {
template <class List>
bool listed(const List& list, const engine::GameObject* object) {
  // Compares object identity, so a spawned copy does not match its template.
  return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == object; });
}
}  // namespace

void SinglePoint::reflect(engine::RecordBuilder<SinglePoint>& r) {
  r.field("name", &SinglePoint::name).field("endPoint", &SinglePoint::endPoint).field("enemies", &SinglePoint::enemies);
}

void EndPoint::reflect(engine::TypeBuilder<EndPoint>& t) {
  t.field("showEndPointsListControls", &EndPoint::showEndPointsListControls)
      .field("showEnemiesListControls", &EndPoint::showEnemiesListControls)
      .field("showNoEndPointEnemiesListControls", &EndPoint::showNoEndPointEnemiesListControls)
      .field("endPoints", &EndPoint::endPoints)
      .field("addColliders", &EndPoint::addColliders)
      .field("triggerColliders", &EndPoint::triggerColliders)
      .field("colliderSize", &EndPoint::colliderSize)
      .field("noEndPointEnemies", &EndPoint::noEndPointEnemies);
}

void EndPoint::awake() {
  // Colliders are added only on request; otherwise the end points keep what they already have.
  if (!addColliders) return;
  for (const SinglePoint& point : endPoints) {
    if (!point.endPoint) continue;
    auto* box = point.endPoint->gameObject()->addComponent<engine::BoxCollider>();
    box->size = colliderSize;
    box->isTrigger = triggerColliders;
    box->refresh();
  }
}

bool EndPoint::excluded(const engine::GameObject* enemyTemplate) const {
  return listed(noEndPointEnemies, enemyTemplate);
}

void EndPoint::SetValidEndPointsPerEnemy(const engine::GameObject* enemyTemplate) {
  // A template that already has a list is left alone, so later changes to the end points do not
  // reach it.
  if (!enemyTemplate || excluded(enemyTemplate) || enemyEndPointsPairs.count(enemyTemplate)) return;
  auto valid = std::make_shared<PointList>();
  // A point that names no enemies is open to every template that is not excluded.
  for (const SinglePoint& point : endPoints)
    if (point.enemies.empty() || listed(point.enemies, enemyTemplate)) valid->push_back(point.endPoint);
  enemyEndPointsPairs[enemyTemplate] = std::move(valid);
}

std::shared_ptr<PointList> EndPoint::GetEndPoints(const engine::GameObject* enemyTemplate) const {
  // Null means excluded or never registered, while a registered template that matches no point
  // gets an empty list.
  if (excluded(enemyTemplate)) return nullptr;
  auto it = enemyEndPointsPairs.find(enemyTemplate);
  return it == enemyEndPointsPairs.end() ? nullptr : it->second;
}

}  // namespace Quorvane::Tidecall::EndPoints

GF_REGISTER_COMPONENT(Quorvane::Tidecall::EndPoints::EndPoint, "Quorvane.Tidecall.EndPoints.EndPoint");
