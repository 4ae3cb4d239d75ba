#pragma once
#include <vector>

#include "Quorvane/Tidecall/ComponentLookup.h"
#include "Quorvane/Tidecall/StartPoints/IStartPoint.h"
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/IStartPointPicker.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace Quorvane::Tidecall::StartPoints {

/// What the three start point components share: a list of entries, the picker on the same
/// object that chooses among them, and the last point given.
template <class Entry>
class StartPointList : public engine::Component, public IStartPoint {
 public:
  std::vector<Entry> startPoints;
  /// Editor drawing only.
  bool drawGizmos = true;
  StartPointPickers::IStartPointPicker* startPointPicker = nullptr;
  engine::Vec3 v{0.0f};

  std::vector<Entry>& StartPoints() { return startPoints; }

  void start() override {
    startPointPicker = findInterface<StartPointPickers::IStartPointPicker>(gameObject());
    if (startPointPicker) startPointPicker->SetListSize(static_cast<int>(startPoints.size()));
  }

  /// The point of the entry the picker names. A picker that has used up its entries starts its
  /// order over; without a picker or entries the group appears at this object.
  engine::Vec3 GetPoint() override {
    if (!startPointPicker) start();
    const int count = static_cast<int>(startPoints.size());
    if (!startPointPicker || count == 0) {
      engine::Log::warning(gameObject()->name() + ": start points without a picker or entries");
      v = transform()->position();
      return v;
    }
    int index = startPointPicker->GetIndex();
    if (index < 0 || index >= count) {
      startPointPicker->SetListSize(count);
      index = startPointPicker->GetIndex();
    }
    v = index >= 0 && index < count ? pointOf(startPoints[static_cast<size_t>(index)]) : transform()->position();
    return v;
  }

 protected:
  virtual engine::Vec3 pointOf(const Entry& entry) const = 0;

  template <class D>
  static void reflectList(engine::TypeBuilder<D>& t) {
    t.field("startPoints", &D::startPoints).field("drawGizmos", &D::drawGizmos);
  }
};

}  // namespace Quorvane::Tidecall::StartPoints
