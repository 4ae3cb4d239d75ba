#pragma once
#include "Quorvane/Tidecall/Events/BaseGameEvent.h"

namespace Quorvane::Tidecall::Events {

/// A channel carrying bool values; content files hold {"channel": "BoolEvent"}.
class BoolEvent : public BaseGameEvent<bool> {
 public:

  static std::shared_ptr<BoolEvent> loadAsset(const std::string& path, engine::Engine& engine) {
    return loadChannel<BoolEvent>(path, engine, "BoolEvent");
  }
};

}  // namespace Quorvane::Tidecall::Events
