#pragma once

#include "Quorvane/Tidecall/StartPoints/StartPointPickers/IStartPointPicker.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

/// Entries in list order, starting over after the last.
class InOrderStartPoint : public engine::Component, public IStartPointPicker {
 public:
  int size = 0;
  int index = 0;

  void SetListSize(int n) override;
  int GetIndex() override;

  static void reflect(engine::TypeBuilder<InOrderStartPoint>& t);
};

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers
