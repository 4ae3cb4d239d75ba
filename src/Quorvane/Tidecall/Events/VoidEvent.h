#pragma once
#include "Quorvane/Tidecall/Events/BaseGameEvent.h"

namespace Quorvane::Tidecall::Events {

/// A channel carrying Void values; content files hold {"channel": "VoidEvent"}.
class VoidEvent : public BaseGameEvent<Void> {
 public:
  using BaseGameEvent<Void>::Raise;
  /// Raise with the empty value.
  void Raise() { BaseGameEvent<Void>::Raise(Void{}); }
  static std::shared_ptr<VoidEvent> loadAsset(const std::string& path, engine::Engine& engine) {
    return loadChannel<VoidEvent>(path, engine, "VoidEvent");
  }
};

}  // namespace Quorvane::Tidecall::Events
