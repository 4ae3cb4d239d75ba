#pragma once

#include "Quorvane/Tidecall/StartPoints/StartPointPickers/IStartPointPicker.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

/// Entries from the last to the first, starting over after the first.
class ReverseOrderStartPoint : public engine::Component, public IStartPointPicker {
 public:
  int size = 0;
  int index = 0;

  void SetListSize(int n) override;
  int GetIndex() override;

  static void reflect(engine::TypeBuilder<ReverseOrderStartPoint>& t);
};

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers
