#pragma once
#include "Quorvane/Tidecall/Events/BoolEvent.h"
#include "Quorvane/Tidecall/Events/BaseGameEventListener.h"

namespace Quorvane::Tidecall::Events {

/// Forwards a BoolEvent to its configured calls.
class BoolEventListener : public BaseGameEventListener<bool, BoolEvent, BoolEventResponse> {
 public:
  static void reflect(engine::TypeBuilder<BoolEventListener>& t) { reflectListener(t); }
};

}  // namespace Quorvane::Tidecall::Events
