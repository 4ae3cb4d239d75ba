#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Quorvane/Tidecall/Events/IGameEventListener.h"
#include "platform/core/ContentError.h"
#include "platform/core/Engine.h"

namespace Quorvane::Tidecall::Events {

/// A shared channel: a content asset that every scene object naming the same file shares.
/// Raising is synchronous; every listener runs before Raise returns.
template <class T>
class BaseGameEvent {
 public:
  virtual ~BaseGameEvent() = default;

  std::vector<IGameEventListener<T>*> eventListeners;

  /// Calls every registered listener once, the last registered first. A listener may
  /// unregister itself or others while being called; one removed before its turn is skipped.
  void Raise(T item) {
    const std::vector<IGameEventListener<T>*> snapshot = eventListeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
      if (isRegistered(*it)) (*it)->OnEventRaised(item);
  }
  void RegisterListener(IGameEventListener<T>* listener) {
    if (!isRegistered(listener)) eventListeners.push_back(listener);
  }
  void UnregisterListener(IGameEventListener<T>* listener) {
    auto it = std::find(eventListeners.begin(), eventListeners.end(), listener);
    if (it != eventListeners.end()) eventListeners.erase(it);
  }
  bool isRegistered(const IGameEventListener<T>* listener) const {
    return std::find(eventListeners.begin(), eventListeners.end(), listener) != eventListeners.end();
  }
};

namespace detail {
/// Reads a channel file ({"channel": "<kind>"}) and checks it names the expected kind.
void checkChannelFile(const std::string& path, engine::Engine& engine, const char* kind);
}  // namespace detail

/// The asset loader shared by the concrete channels.
template <class Channel>
std::shared_ptr<Channel> loadChannel(const std::string& path, engine::Engine& engine, const char* kind) {
  detail::checkChannelFile(path, engine, kind);
  return std::make_shared<Channel>();
}

}  // namespace Quorvane::Tidecall::Events
