#pragma once
#include "Quorvane/Tidecall/GuaranteedDraw.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/IStartPointPicker.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

/// Every entry once, in random order, then -1 until the next SetListSize.
class RandomGuaranteedStartPoint : public RandomGuaranteedPicker<IStartPointPicker> {
 public:
  static void reflect(engine::TypeBuilder<RandomGuaranteedStartPoint>& t) { reflectPicker(t); }
};

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers
