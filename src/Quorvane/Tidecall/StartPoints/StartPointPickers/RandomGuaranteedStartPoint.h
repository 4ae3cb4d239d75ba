#pragma once
#include <vector>
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/IStartPointPicker.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

/// Every entry once, in random order, then -1 until the next SetListSize.
class RandomGuaranteedStartPoint : public engine::Component, public IStartPointPicker {
 public:
  int size = 0;
  int index = 0;
  std::vector<bool> wasChosen;
  void SetListSize(int n) override;
  int GetIndex() override;

  static void reflect(engine::TypeBuilder<RandomGuaranteedStartPoint>& t);
};

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers
