/*
 * Hands out start point indices from size - 1 down to 0 in a loop; with size 3 the calls give 2,
 * 1, 0, 2.
 */
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/ReverseOrderStartPoint.h"

#include "platform/core/Random.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

void ReverseOrderStartPoint::reflect(engine::TypeBuilder<ReverseOrderStartPoint>& t) { t.field("size", &ReverseOrderStartPoint::size).field("index", &ReverseOrderStartPoint::index); }

void ReverseOrderStartPoint::SetListSize(int n) {
  size = n;
  index = n - 1;
}

int ReverseOrderStartPoint::GetIndex() {
  // Handing out entry 0 leaves -1, which wraps here on the next call; with size 0 the result stays
  // -1.
  if (index < 0) index = size - 1;
  return index--;
}

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::StartPointPickers::ReverseOrderStartPoint, "Quorvane.Tidecall.StartPoints.StartPointPickers.ReverseOrderStartPoint");
