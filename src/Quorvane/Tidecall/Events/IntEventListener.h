#pragma once
#include "Quorvane/Tidecall/Events/IntEvent.h"
#include "Quorvane/Tidecall/Events/BaseGameEventListener.h"

namespace Quorvane::Tidecall::Events {

/// Forwards a IntEvent to its configured calls.
class IntEventListener : public BaseGameEventListener<int, IntEvent, IntEventResponse> {
 public:
  static void reflect(engine::TypeBuilder<IntEventListener>& t) { reflectListener(t); }
};

}  // namespace Quorvane::Tidecall::Events
