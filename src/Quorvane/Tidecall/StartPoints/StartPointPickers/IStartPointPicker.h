#pragma once

namespace Quorvane::Tidecall::StartPoints::StartPointPickers {

/// Decides which of a start point component's entries places the next group.
class IStartPointPicker {
 public:
  virtual ~IStartPointPicker() = default;
  /// Sets the number of entries and starts the order over.
  virtual void SetListSize(int size) = 0;
  /// The next entry's index.
  virtual int GetIndex() = 0;
};

}  // namespace Quorvane::Tidecall::StartPoints::StartPointPickers
