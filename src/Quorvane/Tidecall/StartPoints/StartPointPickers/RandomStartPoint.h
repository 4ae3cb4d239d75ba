/*
 * Needs only the entry count to draw; with size at its default 0, GetIndex gives -1 until
 * SetListSize has been called.
 */
#pragma once

#include "Quorvane/Tidecall/StartPoints/StartPointPickers/IStartPointPicker.h"
#include "platform/core/Component.h"

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

/// Any entry, uniformly at random, repeats allowed.
class RandomStartPoint : public engine::Component, public IStartPointPicker {
 public:
  int size = 0;
  int index = 0;

  // StartPointList passes its entry count here at start.
  void SetListSize(int n) override;
  int GetIndex() override;

  static void reflect(engine::TypeBuilder<RandomStartPoint>& t);
};

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers
