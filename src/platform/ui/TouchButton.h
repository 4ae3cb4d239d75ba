#pragma once
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// An on-screen button for a named input button ("Fire1", "Jump", ...): held while any
/// finger that pressed it stays down. With `dragLooks` a finger dragged from it also turns the
/// view, as over the look pad, so that the player can fire and aim with one thumb.
class TouchButton : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  std::string button = "Fire1";
  bool dragLooks = false;
  float lookSensitivity = 0.1f;  // look axis units per canvas unit dragged

  static void reflect(TypeBuilder<TouchButton>& t);

  bool held() const { return !fingers_.empty(); }

  void awake() override;
  void onDisable() override;
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  std::set<int> fingers_;
  uint32_t source_ = 0;
};

}  // namespace engine
