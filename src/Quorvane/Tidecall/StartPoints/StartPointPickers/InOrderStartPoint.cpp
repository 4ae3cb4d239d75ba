/*
 * Hands out start point indices from 0 to size - 1 in a loop; with size 3 the calls give 0, 1, 2,
 * 0.
 */
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/InOrderStartPoint.h"

#include "platform/core/Random.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

void InOrderStartPoint::reflect(engine::TypeBuilder<InOrderStartPoint>& t) { t.field("size", &InOrderStartPoint::size).field("index", &InOrderStartPoint::index); }

void InOrderStartPoint::SetListSize(int n) {
  size = n;
  index = 0;
}

int InOrderStartPoint::GetIndex() {
  // The wrap waits for the next call, so index may rest at size in between.
  if (index >= size) index = 0;
  return index++;
}

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::StartPointPickers::InOrderStartPoint, "Quorvane.Tidecall.StartPoints.StartPointPickers.InOrderStartPoint");
