#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

/// A look area: a finger dragged over it moves the look axes by `sensitivity` axis units
/// per canvas unit of movement, for the frame the movement happens in (like a mouse). One
/// finger at a time.
class TouchLookPad : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
 public:
  std::string xAxis = "Mouse X";
  std::string yAxis = "Mouse Y";
  float sensitivity = 0.1f;

  static void reflect(TypeBuilder<TouchLookPad>& t);
  /// Moves the look axes for a finger dragged `screenDelta` pixels over `control`.
  static void look(const Component& control, const Vec2& screenDelta, float sensitivity, const std::string& xAxis,
                   const std::string& yAxis);

  void onDisable() override { finger_.reset(); }
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  std::optional<int> finger_;
};

}  // namespace engine
