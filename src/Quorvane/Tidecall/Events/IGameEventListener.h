#pragma once

namespace Quorvane::Tidecall::Events {

/// Receives the values raised on a channel it registered with.
template <class T>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised(T item) = 0;
};

/// The value of a channel that carries none.
struct Void {};

}  // namespace Quorvane::Tidecall::Events
