#pragma once
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// An on-screen button for a named input button ("Fire1", "Jump", ...): held while any
/// finger that pressed it stays down.
class TouchButton : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  std::string button = "Fire1";

  static void reflect(TypeBuilder<TouchButton>& t);

  bool held() const { return !fingers_.empty(); }

  void awake() override;
  void onDisable() override;
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;

 private:
  std::set<int> fingers_;
  uint32_t source_ = 0;
};

}  // namespace engine
