#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

/// Something drawn in a UI rect: its tint and whether the pointer can land on it.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  static void reflect(TypeBuilder<Graphic>& t);
};

}  // namespace engine
