#pragma once
#include "Quorvane/Tidecall/Events/BaseGameEvent.h"

namespace Quorvane::Tidecall::Events {

/// A channel carrying int values; content files hold {"channel": "IntEvent"}.
class IntEvent : public BaseGameEvent<int> {
 public:

  static std::shared_ptr<IntEvent> loadAsset(const std::string& path, engine::Engine& engine) {
    return loadChannel<IntEvent>(path, engine, "IntEvent");
  }
};

}  // namespace Quorvane::Tidecall::Events
