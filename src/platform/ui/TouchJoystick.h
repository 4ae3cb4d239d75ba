#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

/// An on-screen stick: a finger pressed on its rect and dragged away from the rect's centre
/// sets the two axes (-1..1, reaching 1 at `radius` canvas units); `handle` follows the
/// finger. One finger at a time; letting go recentres.
class TouchJoystick : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 60.0f;
  Ref<RectTransform> handle;

  static void reflect(TypeBuilder<TouchJoystick>& t);

  /// The stick's deflection now (x right, y up).
  Vec2 value() const { return value_; }

  void awake() override;
  void onDisable() override { release(); }
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  void moveTo(const Vec2& screenPoint);
  void apply(const Vec2& v);
  void release();

  std::optional<int> finger_;
  uint32_t source_ = 0;
  Vec2 value_{0.0f};
};

}  // namespace engine
