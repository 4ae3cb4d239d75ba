#include "Quorvane/Tidecall/StartPoints/StartPointPickers/RandomGuaranteedStartPoint.h"

#include "Quorvane/Tidecall/GuaranteedDraw.h"
#include "platform/core/Random.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

void RandomGuaranteedStartPoint::reflect(engine::TypeBuilder<RandomGuaranteedStartPoint>& t) { t.field("size", &RandomGuaranteedStartPoint::size).field("index", &RandomGuaranteedStartPoint::index); }

void RandomGuaranteedStartPoint::SetListSize(int n) {
  size = n;
  wasChosen.assign(static_cast<size_t>(n > 0 ? n : 0), false);
  index = 0;
}

int RandomGuaranteedStartPoint::GetIndex() {
  index = drawUnchosen(wasChosen);
  return index;
}

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::StartPointPickers::RandomGuaranteedStartPoint, "Quorvane.Tidecall.StartPoints.StartPointPickers.RandomGuaranteedStartPoint");
