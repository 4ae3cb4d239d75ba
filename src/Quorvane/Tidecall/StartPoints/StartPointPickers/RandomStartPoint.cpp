/*
 * Draws a start point index afresh on each call, with no memory of earlier draws, so SetListSize
 * only has to store the count.
 */
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/RandomStartPoint.h"

#include "platform/core/Random.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

void RandomStartPoint::reflect(engine::TypeBuilder<RandomStartPoint>& t) { t.field("size", &RandomStartPoint::size).field("index", &RandomStartPoint::index); }

void RandomStartPoint::SetListSize(int n) {
  size = n;
}

int RandomStartPoint::GetIndex() {
  // An empty list has no index to draw, and StartPointList treats -1 as no entry.
  return size > 0 ? engine::Random::range(0, size) : -1;
}

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::StartPointPickers::RandomStartPoint, "Quorvane.Tidecall.StartPoints.StartPointPickers.RandomStartPoint");
