#pragma once
#include "platform/core/Component.h"

/// The desktop's rating dialog: RATE NOW opens the store page, both buttons and the back key
/// close it.
class ReviewPrompt : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<ReviewPrompt>& t);
  void RateNow();
  void Later();
  void update() override;
  /// A rating dialog is up.
  static bool showing();
};
