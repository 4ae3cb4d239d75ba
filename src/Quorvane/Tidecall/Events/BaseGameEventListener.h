#pragma once
#include "Quorvane/Tidecall/Events/IGameEventListener.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

namespace Quorvane::Tidecall::Events {

/// A scene component that forwards a channel's values to the calls configured in `response`.
/// It is registered with `gameEvent` exactly while it is enabled.
template <class T, class E, class UER>
class BaseGameEventListener : public engine::Component, public IGameEventListener<T> {
 public:
  engine::AssetRef<E> gameEvent;
  UER response;

  E* GameEvent() const { return gameEvent.get(); }
  /// Switches channels; a live listener moves its registration along.
  void SetGameEvent(engine::AssetRef<E> channel) {
    if (live_ && gameEvent) gameEvent->UnregisterListener(this);
    gameEvent = std::move(channel);
    if (live_ && gameEvent) gameEvent->RegisterListener(this);
  }

  void OnEventRaised(T item) override {
    if constexpr (std::is_same_v<T, Void>) response.invoke();
    else response.invoke(engine::Value(item));
  }

  void onEnable() override {
    live_ = true;
    if (gameEvent) gameEvent->RegisterListener(this);
  }
  void onDisable() override {
    live_ = false;
    if (gameEvent) gameEvent->UnregisterListener(this);
  }

 protected:
  template <class D>
  static void reflectListener(engine::TypeBuilder<D>& t) {
    t.field("gameEvent", &D::gameEvent).field("response", &D::response);
  }

 private:
  bool live_ = false;
};

using BoolEventResponse = engine::UiEvent;
using IntEventResponse = engine::UiEvent;
using VoidEventResponse = engine::UiEvent;

}  // namespace Quorvane::Tidecall::Events
