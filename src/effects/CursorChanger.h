#pragma once
#include <string>

#include "platform/core/Component.h"

/// Swaps the desktop pointer for the game's own picture while its scene is loaded.
class CursorChanger : public engine::Component {
 public:
  /// Content path of the pointer picture (PNG); its hot spot is the top-left corner.
  std::string cursor;

  static void reflect(engine::TypeBuilder<CursorChanger>& t);
  void awake() override;
};
