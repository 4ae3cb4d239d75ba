#pragma once
#include "platform/core/Component.h"

/// The desktop's rating dialog: RATE NOW opens the store page and ends the asking, both buttons
/// close it.
class ReviewPrompt : public engine::Component {
 public:
  static void reflect(engine::TypeBuilder<ReviewPrompt>& t);
  void RateNow();
  void Later();
};
