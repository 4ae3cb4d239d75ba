#pragma once
#include "Quorvane/Tidecall/Events/VoidEvent.h"
#include "Quorvane/Tidecall/Events/BaseGameEventListener.h"

namespace Quorvane::Tidecall::Events {

/// Forwards a VoidEvent to its configured calls.
class VoidEventListener : public BaseGameEventListener<Void, VoidEvent, VoidEventResponse> {
 public:
  static void reflect(engine::TypeBuilder<VoidEventListener>& t) { reflectListener(t); }
};

}  // namespace Quorvane::Tidecall::Events
