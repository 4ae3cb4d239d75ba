#pragma once
#include "platform/core/Component.h"

namespace engine {

/// Keeps its object (the on-screen sticks and buttons) only where fingers are the way to play:
/// on a phone, or on a desktop run with touch emulation. Elsewhere the object switches itself off.
class TouchOnly : public Component {
 public:
  static void reflect(TypeBuilder<TouchOnly>&) {}
  void awake() override;
};

}  // namespace engine
